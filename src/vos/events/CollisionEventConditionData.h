#pragma once

#include "engine/core/objects/ObjectType.h"
#include "vos/BaseConditionData.h"

namespace dve {

class CollisionEvent;

/// Holds once, in the first tick after a physics step in which one of the entity's bodies met or left
/// another. If it is not asked in that tick, the collision is lost.
class CollisionEventConditionData final : public BaseConditionData {
    DVE_CLASS(CollisionEventConditionData)

public:
    explicit CollisionEventConditionData(Name eventType = {}, Ref<ObjectType> collidesWith = {})
        : collidesWith(std::move(collidesWith)), _eventType(eventType)
    {
    }

    /// The type of the `CollisionEvent` to listen for.
    Name eventType() const { return _eventType; }
    void setEventType(Name type);

    bool evaluate() override;
    void setOwner(IEntity* owner) override;

    /// What the other body's collision type must overlap. Without it, any body counts.
    Ref<ObjectType> collidesWith;

private:
    void listen(IEntity* entity, Name type);
    void onCollision(CollisionEvent& event);

    Name _eventType;
    /// The virtual time of the collision that has not been reported yet, which is that of the next tick.
    std::optional<double> _latchedAt;
};

} // namespace dve
