/*
 * Describes mouse events to reflection, both the values set by the sender and those that the stage
 * fills in. The header only declares DisplayObject, the type behind relatedObject, so its
 * definition is included here.
 */
#include "platform/input/MouseEvent.h"

#include "platform/display/DisplayObject.h"

namespace dve {

void MouseEvent::describe(ClassBuilder<MouseEvent>& type)
{
    type.named("MouseEvent")
        .extends<Event>()
        .field("stageX", &MouseEvent::stageX)
        .field("stageY", &MouseEvent::stageY)
        .field("delta", &MouseEvent::delta)
        .field("clickCount", &MouseEvent::clickCount)
        .field("shiftKey", &MouseEvent::shiftKey)
        .field("ctrlKey", &MouseEvent::ctrlKey)
        .field("altKey", &MouseEvent::altKey)
        .field("localX", &MouseEvent::localX)
        .field("localY", &MouseEvent::localY)
        .field("buttonDown", &MouseEvent::buttonDown)
        .field("relatedObject", &MouseEvent::relatedObject);
}

} // namespace dve
