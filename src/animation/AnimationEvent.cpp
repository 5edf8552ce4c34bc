/*
 * Describes the animation event for reflection and builds it from a type, its flags and the
 * animator it concerns.
 */
#include "animation/AnimationEvent.h"

#include "animation/Animator.h"

namespace dve {

void AnimationEvent::describe(ClassBuilder<AnimationEvent>& type)
{
    type.named("com.dorvik.animation.AnimationEvent")
        .extends<Event>()
        .constructor(
            [](Name name, Animator* animator, bool bubbles, bool cancelable) {
                // The last two arguments may be left out; their defaults match those in the
                // header.
                return makeRef<AnimationEvent>(name, animator, bubbles, cancelable);
            },
            {true, false})
        .field("animation", &AnimationEvent::animation);
}

AnimationEvent::AnimationEvent(Name type, Animator* animation, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable), animation(animation)
{
}

} // namespace dve
