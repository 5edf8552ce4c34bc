#pragma once

#include "engine/components/LoopComponent.h"
#include "engine/core/loop/ITickedObject.h"

namespace dve {

/// A component that the loop calls at the fixed tick.
class TickedComponent : public LoopComponent, public ITickedObject {
    DVE_CLASS(TickedComponent)

public:
    bool registerForTicks() const { return wishesToRun(); }
    /// Joins or leaves the loop at once, even before the component has an entity.
    void setRegisterForTicks(bool wish) { setWishToRun(wish); }

    void onTick(double /*deltaTime*/) override {}
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

private:
    void joinLoop() final;
    void leaveLoop() final;
};

} // namespace dve
