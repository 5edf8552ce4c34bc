/*
 * Describes the state change event to the class system. Its constructor takes only the general
 * event arguments, so whoever makes the event fills in the old and new state afterwards, before
 * sending it.
 */
#include "components/stateMachine/TransitionEvent.h"

namespace dve {

void TransitionEvent::describe(ClassBuilder<TransitionEvent>& type)
{
    using Self = TransitionEvent;
    type.named("com.dorvik.components.stateMachine.TransitionEvent")
        .extends<Event>()
        .constructor(
            [](Name name, bool bubbles, bool cancelable) { return makeRef<Self>(name, bubbles, cancelable); },
            {false, false})
        .field("oldState", &Self::oldState)
        .field("oldStateName", &Self::oldStateName)
        .field("newState", &Self::newState)
        .field("newStateName", &Self::newStateName)
        .staticProperty("TRANSITION", [] { return TRANSITION; });
}

} // namespace dve
