/*
 * Defines the event that tells listeners how an animator's run has changed, with one name for each
 * change.
 */
#pragma once

#include "foundation/events/Event.h"

namespace dve {

class Animator;

/// An animator has started, resumed, repeated, finished or been stopped.
class AnimationEvent : public Event {
    DVE_CLASS(AnimationEvent)

public:
    static inline const Name ANIMATION_STARTED_EVENT{"ANIMATION_STARTED_EVENT"};
    static inline const Name ANIMATION_RESUMED_EVENT{"ANIMATION_RESUMED_EVENT"};
    static inline const Name ANIMATION_REPEATED_EVENT{"ANIMATION_REPEATED_EVENT"};
    static inline const Name ANIMATION_FINISHED_EVENT{"ANIMATION_FINISHED_EVENT"};
    static inline const Name ANIMATION_STOPPED_EVENT{"ANIMATION_STOPPED_EVENT"};

    AnimationEvent(Name type, Animator* animation, bool bubbles = true, bool cancelable = false);

    // Weak, so that a listener who keeps the event does not keep the animator alive.
    Weak<Animator> animation;
};

} // namespace dve
