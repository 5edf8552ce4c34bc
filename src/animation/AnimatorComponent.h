#pragma once

#include "animation/Animator.h"
#include "engine/components/AnimatedComponent.h"

namespace dve {

/// Holds named animators, plays one at a time, and writes its value to a property in every frame.
class AnimatorComponent : public AnimatedComponent {
    DVE_CLASS(AnimatorComponent)

public:
    /// Plays from the beginning. A start value that counts as true takes the place of the animator's own.
    void play(const Text& animation, const Value& startValue = nullptr);
    /// The name last asked for.
    const Text& currentAnimation() const { return _currentAnimation; }
    void setCurrentAnimation(const Text& animation) { play(animation); }

    void onFrame(double deltaTime) override;

    Ref<Dictionary> animations;
    /// Plays the default animation anew whenever the entity is reset.
    bool autoPlay = true;
    /// Also played in any frame that finds nothing to play.
    Text defaultAnimation = "Idle";
    Ref<PropertyReference> reference;

protected:
    void onReset() override;

private:
    Text _currentAnimation;
    Ref<Animator> _animator;
};

} // namespace dve
