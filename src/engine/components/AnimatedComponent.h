#pragma once

#include "engine/components/LoopComponent.h"
#include "engine/core/loop/IAnimatedObject.h"

namespace dve {

/// A component that the loop calls once in every frame.
class AnimatedComponent : public LoopComponent, public IAnimatedObject {
    DVE_CLASS(AnimatedComponent)

public:
    bool registerForUpdates() const { return wishesToRun(); }
    /// Joins or leaves the loop at once, even before the component has an entity.
    void setRegisterForUpdates(bool wish) { setWishToRun(wish); }

    void onFrame(double /*deltaTime*/) override {}
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

private:
    void joinLoop() final;
    void leaveLoop() final;
};

} // namespace dve
