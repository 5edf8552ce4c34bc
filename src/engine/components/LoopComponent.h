#pragma once

#include "engine/entity/EntityComponent.h"

namespace dve {

/// What ticked and animated components share: they are in one of the loop's lists while they wish to be,
/// from their registration at the latest, until their removal.
class LoopComponent : public EntityComponent {
public:
    /// Read when the component joins the list; higher runs earlier.
    double updatePriority = 0;

protected:
    bool wishesToRun() const { return _wish; }
    /// Joins or leaves the list at once, even without an entity.
    void setWishToRun(bool wish);

    void onAdd() override;
    void onRemove() override;
    void onAbandon() override;

    bool _ignoreTimeScale = false;

private:
    virtual void joinLoop() = 0;
    virtual void leaveLoop() = 0;

    bool _wish = true;
    bool _initialWish = true;
    bool _inLoop = false;
};

} // namespace dve
