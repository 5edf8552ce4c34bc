#include "engine/core/objects/DVGroup.h"

#include "foundation/Lists.h"
#include "foundation/Scope.h"

namespace dve {

void DVGroup::describe(ClassBuilder<DVGroup>& type)
{
    type.named("com.dorvik.engine.core.DVGroup")
        .extends<DVObject>()
        .property("length", &DVGroup::length)
        .method("getItem", &DVGroup::getItem)
        .method("clear", &DVGroup::clear);
}

void DVGroup::clear()
{
    const Ref<DVGroup> keepAlive = this;
    while (!_items.empty()) {
        // Still listed while it goes, so that it finds itself at the end and need not search the whole group.
        const Ref<IDVObject> member = _items.back();
        member->destroy();
        if (member->owningGroup() == this)
            removeFromGroup(member.get());
    }
}

void DVGroup::destroy()
{
    const Ref<DVGroup> keepAlive = this;
    // Groups can be made to own each other.
    if (std::exchange(_destroying, true))
        return;
    const ScopeExit done([this] { _destroying = false; });
    clear();
    DVObject::destroy();
}

bool DVGroup::removeFromGroup(const IDVObject* object)
{
    return eraseLast(_items, object);
}

} // namespace dve
