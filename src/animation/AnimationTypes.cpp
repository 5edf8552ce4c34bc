/*
 * Adds the tween and animator classes to the registry, and leaves the easing classes to Easing.
 */
#include "animation/AnimationTypes.h"

#include "animation/AnimationEvent.h"
#include "animation/Animator.h"
#include "animation/AnimatorComponent.h"
#include "animation/AnimatorType.h"
#include "animation/Easing.h"
#include "animation/FrameAnimator.h"
#include "animation/PointAnimator.h"
#include "animation/Tween.h"
#include "animation/TweenComponent.h"
#include "animation/TweenController.h"
#include "foundation/reflection/ClassRegistry.h"

namespace dve {

void registerAnimationTypes(ClassRegistry& registry)
{
    registry.add<Tween, TweenComponent, TweenController>();
    registry.add<AnimationEvent, Animator, AnimatorComponent, AnimatorType, FrameAnimator, PointAnimator>();
    // Easing adds its own classes, so a new easing class belongs there and not in the lists above.
    Easing::registerClasses(registry);
}

} // namespace dve
