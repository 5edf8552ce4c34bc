#pragma once

#include "engine/components/AnimatedComponent.h"
#include "foundation/markup/XmlNode.h"
#include "rendering2D/animation/AnimationControllerInfo.h"

#include <unordered_set>

namespace dve {

/// Plays named sprite-sheet animations, by writing the frame that is due and its sheet into the entity
/// whenever they change. An animation runs until another is set, or the controller is told to choose again.
class AnimationController : public AnimatedComponent {
    DVE_CLASS(AnimationController)

public:
    /// Empty while no animation of the table is running.
    Name currentAnimationName() const;
    /// Starts that animation, or starts it over. The empty name makes the next frame choose; a name that the
    /// table lacks throws, and the running animation goes on.
    void setCurrentAnimationName(Name name);
    void setAnimation(AnimationControllerInfo& animation);

    void onFrame(double deltaTime) override;

    /// Where set, these three lead to the running animation's duration in ticks, to the name of the animation
    /// to choose, and to an animation's start in milliseconds.
    Ref<PropertyReference> currentAnimationDurationReference;
    Ref<PropertyReference> currentAnimationReference;
    Ref<PropertyReference> currentAnimationStartTimeReference;
    /// Where the frame's index and its sheet are written.
    Ref<PropertyReference> currentFrameReference;
    Ref<PropertyReference> spriteSheetReference;
    Text defaultAnimation = "Idle";
    /// The clock runs on meanwhile.
    bool paused = false;
    /// The entity's event that makes the next frame choose; it is read when the controller is added.
    Text changeAnimationEvent;
    /// Each an `AnimationControllerInfo`.
    Ref<Dictionary> animations = makeRef<Dictionary>();

protected:
    void onAdd() override;
    void onRemove() override;

    virtual void updateAnimationDuration();
    virtual Ref<AnimationControllerInfo> getNextAnimation();

private:
    double now() const;
    AnimationControllerInfo* animationNamed(const Text& name) const;
    Value read(const Ref<PropertyReference>& reference) const;
    void send(const Text& event) const;
    void clearAnimation() { _currentAnimation = nullptr; }
    bool chooseAnimation();
    int dueStep(const AnimationControllerInfo& animation);
    void show(const AnimationControllerInfo& animation, int frameIndex);

    /// "the animation controller C has no animation A, only B, D".
    std::string lacksAnimation(const Text& animation) const;
    /// Says, as a fault of its file, a default animation that a file gave and the table lacks.
    void checkDefaultAnimation() const;

    Ref<AnimationControllerInfo> _currentAnimation;
    XmlNode _defaultAnimationPlace;
    /// Rules read the name in every tick, and this spares them the search.
    mutable Name _lastNameFound;
    /// In milliseconds.
    double _currentAnimationDuration = 0;
    double _currentAnimationStartTime = 0;
    /// The names that have been warned of.
    std::unordered_set<Name> _badAnimations;
    Weak<SpriteContainerComponent> _lastSpriteSheet;
    int _lastFrameIndex = 0;
    /// An animation has been set by name since the last frame.
    bool _newAnimationSet = false;
};

} // namespace dve
