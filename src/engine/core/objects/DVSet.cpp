/*
 * Records membership on both sides: the set lists the object, and the object lists the set, both
 * weakly. Adding and removing update the two together, and the contains test reads the object's
 * side. Clearing and destroying both empty the list, but only clearing destroys the members.
 */
#include "engine/core/objects/DVSet.h"

#include "engine/debug/Logger.h"
#include "foundation/Lists.h"

namespace dve {

void DVSet::describe(ClassBuilder<DVSet>& type)
{
    type.named("com.dorvik.engine.core.DVSet")
        .extends<DVObject>()
        .property("length", &DVSet::length)
        .method("getItem", &DVSet::getItem)
        .method("contains", &DVSet::contains)
        .method("add", &DVSet::add)
        .method("remove", &DVSet::remove)
        .method("clear", &DVSet::clear);
}

bool DVSet::contains(const DVObject* object) const
{
    requireAlive();
    return object && object->isInSet(this);
}

bool DVSet::add(DVObject* object)
{
    if (!object || object == this || contains(object))
        return false;
    object->noteInSet(this);
    _items.emplace_back(object);
    return true;
}

bool DVSet::remove(DVObject* object)
{
    if (!object || object == this)
        return false;
    // Must come before the contains test, which throws on a destroyed set.
    if (destroyed()) {
        Logger::warn(this, "remove", "Removed item from dead DVSet.");
        // Its end has already taken the set out of every member's list.
        return true;
    }
    if (!contains(object))
        return false;
    object->noteOutOfSet(this);
    return eraseLast(_items, object);
}

void DVSet::clear()
{
    const Ref<DVSet> keepAlive = this;
    while (!_items.empty()) {
        // The member forgets the set before it is destroyed, so its own destroy does not call back
        // into remove here. Expired entries are just dropped.
        if (const auto member = takeLast(_items).lock()) {
            member->noteOutOfSet(this);
            member->destroy();
        }
    }
}

void DVSet::destroy()
{
    requireAlive();
    const Ref<DVSet> keepAlive = this;
    // Marks the set destroyed first, so add cannot bring in a new member while the list is being
    // emptied.
    DVObject::destroy();
    while (!_items.empty())
        if (const auto member = takeLast(_items).lock())
            member->noteOutOfSet(this);
}

void DVSet::requireAlive() const
{
    if (destroyed())
        throw Error("Accessing destroy()'ed set.");
}

} // namespace dve
