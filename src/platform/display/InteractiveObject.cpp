/*
 * Registers the class's two input settings and ties the keyboard focus, which the stage holds, to
 * the object's presence on the stage.
 */
#include "platform/display/InteractiveObject.h"

#include "platform/stage/Stage.h"

namespace dve {

void InteractiveObject::describe(ClassBuilder<InteractiveObject>& type)
{
    type.named("InteractiveObject")
        .extends<DisplayObject>()
        .field("mouseEnabled", &InteractiveObject::mouseEnabled)
        .field("doubleClickEnabled", &InteractiveObject::doubleClickEnabled);
}

bool InteractiveObject::hasFocus() const
{
    const Stage* stage = Runtime::find<Stage>();
    return stage && stage->focus() == this;
}

void InteractiveObject::broadcast(Name type)
{
    // The focus is given up first, so it is already gone when the base class broadcasts the
    // removal.
    if (type == Event::REMOVED_FROM_STAGE && hasFocus())
        Stage::instance().setFocus(nullptr);
    DisplayObject::broadcast(type);
}

} // namespace dve
