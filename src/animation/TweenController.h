#pragma once

#include "animation/Tween.h"
#include "engine/core/loop/IAnimatedObject.h"
#include "engine/core/loop/ITickedObject.h"
#include "engine/entity/EntityComponent.h"

namespace dve {

/// Keeps every tween and advances it, in ticks or in frames, in the order of addition.
///
/// It runs during a pause too, for the tweens that ignore the time scale; so its frames carry real time.
class TweenController final : public EntityComponent, public ITickedObject, public IAnimatedObject {
    DVE_CLASS(TweenController)

public:
    /// Made on first use, on an entity of the root group, so that it outlasts every level.
    static TweenController& getInstance();
    static IEntity* entity() { return getInstance().owner(); }

    /// A tween added during a pass is advanced in that pass.
    static void addTween(const Ref<Tween>& tween);
    static void removeTween(const Tween* tween);
    /// Of one process kind, or of both.
    static int tweenCount(std::optional<int> kind = std::nullopt);

    void onTick(double deltaTime) override { advance(_tickTweens, deltaTime); }
    void onFrame(double deltaTime) override { advance(_frameTweens, deltaTime); }
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

private:
    /// A removed tween leaves a gap until the end of the list's next pass.
    using Tweens = std::vector<Ref<Tween>>;

    void joinEngine();
    Tweens& listFor(int kind) { return kind == Tween::PROCESS_ONTICK ? _tickTweens : _frameTweens; }
    static void advance(Tweens& tweens, double seconds);

    Tweens _tickTweens;
    Tweens _frameTweens;
    bool _ignoreTimeScale = true;
};

} // namespace dve
