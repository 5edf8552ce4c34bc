#include "platform/display/DisplayObject.h"

#include "platform/stage/Stage.h"

namespace dve {

void DisplayObject::describe(ClassBuilder<DisplayObject>& type)
{
    type.named("DisplayObject")
        .extends<EventDispatcher>()
        .property("name", &DisplayObject::name, &DisplayObject::setName)
        .property("parent", &DisplayObject::parent);
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* root = this;
    while (root->parent())
        root = root->parent();
    Stage* stage = Runtime::find<Stage>();
    return root == stage ? stage : nullptr;
}

void DisplayObject::removeFromParent()
{
    if (const auto parent = _parent.lock())
        parent->removeChild(this);
}

EventDispatcher* DisplayObject::eventParent() const
{
    return parent();
}

} // namespace dve
