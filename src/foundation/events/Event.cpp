/*
 * Gives reflection four of an event's getters by name; its phase, current target and cancelling
 * methods are not registered.
 */
#include "foundation/events/Event.h"

#include "foundation/events/EventDispatcher.h"

namespace dve {

void Event::describe(ClassBuilder<Event>& type)
{
    type.named("Event")
        .property("type", &Event::type)
        .property("bubbles", &Event::bubbles)
        .property("cancelable", &Event::cancelable)
        .property("target", &Event::target);
}

} // namespace dve
