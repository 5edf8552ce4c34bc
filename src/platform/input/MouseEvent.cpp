#include "platform/input/MouseEvent.h"

namespace dve {

void MouseEvent::describe(ClassBuilder<MouseEvent>& type)
{
    type.named("MouseEvent")
        .extends<Event>()
        .field("stageX", &MouseEvent::stageX)
        .field("stageY", &MouseEvent::stageY)
        .field("delta", &MouseEvent::delta)
        .field("clickCount", &MouseEvent::clickCount);
}

} // namespace dve
