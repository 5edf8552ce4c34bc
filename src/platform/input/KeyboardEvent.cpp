/*
 * Describes keyboard events to reflection under names given as strings, so renaming a member in
 * C++ leaves its registered name as it was.
 */
#include "platform/input/KeyboardEvent.h"

namespace dve {

void KeyboardEvent::describe(ClassBuilder<KeyboardEvent>& type)
{
    type.named("KeyboardEvent")
        .extends<Event>()
        .field("keyCode", &KeyboardEvent::keyCode)
        .field("charCode", &KeyboardEvent::charCode)
        .field("shiftKey", &KeyboardEvent::shiftKey)
        .field("ctrlKey", &KeyboardEvent::ctrlKey)
        .field("altKey", &KeyboardEvent::altKey);
}

} // namespace dve
