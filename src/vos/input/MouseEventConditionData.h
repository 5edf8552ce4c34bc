#pragma once

#include "rendering2D/spatial/ISpatialManager2D.h"
#include "vos/BaseConditionData.h"

namespace dve {

/// Tests the pointer against the entity; an object drawn in front hides the entity from it.
///
/// "mouseDown", "mouseOver" and "mouseMove" hold while they are so. "mouseUp" holds from a release over the
/// entity until the next press, and "mouseOut" from the pointer's leaving until its return.
class MouseEventConditionData final : public BaseConditionData {
    DVE_CLASS(MouseEventConditionData)

public:
    explicit MouseEventConditionData(Name eventType = {}) : eventType(eventType) {}

    bool evaluate() override;
    /// Also clears what the entity's other mouse conditions have seen.
    void setOwner(IEntity* owner) override;

    Name eventType;
    /// When false, the pointer counts as over the entity wherever it is.
    bool overEntity = true;

private:
    /// The answers that last beyond a tick. The mouse conditions of one entity share them.
    struct InteractionData : Object {
        Weak<IEntity> entity;
        bool mouseUp = false;
        bool mouseOut = false;
    };

    static Ref<InteractionData> interactionsOf(IEntity& entity);

    bool isOver();
    bool followMouseUp();
    bool followMouseOut();

    Ref<InteractionData> _interactions;
    bool _wasOver = false;
    /// Where the pointer was when the condition was last asked.
    Point _evaluatePoint;
    SpatialList _underPointer;
};

} // namespace dve
