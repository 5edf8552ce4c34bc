/*
 * Ties an object's life to the registries that know it: the name manager, one owning group and a
 * list of sets. Initializing registers the names and then joins a group; destroying undoes the
 * names, the sets and the group in that order. The links to group and sets are weak, so they keep
 * neither alive.
 */
#include "engine/core/objects/DVObject.h"

#include "engine/DVE.h"
#include "engine/core/objects/DVGroup.h"
#include "engine/core/objects/DVSet.h"
#include "engine/core/objects/NameManager.h"
#include "foundation/Lists.h"

namespace dve {

void IDVObject::describe(ClassBuilder<IDVObject>& type)
{
    type.named("com.dorvik.engine.core.IDVObject")
        .property("name", &IDVObject::name)
        .property("alias", &IDVObject::alias)
        .property("owningGroup", &IDVObject::owningGroup, &IDVObject::setOwningGroup)
        .property("destroyed", &IDVObject::destroyed)
        .method("initialize", &IDVObject::initialize, {nullptr, nullptr})
        .method("destroy", &IDVObject::destroy)
        .method("changeName", &IDVObject::changeName)
        .method("changeAlias", &IDVObject::changeAlias);
}

void DVObject::describe(ClassBuilder<DVObject>& type)
{
    type.named("com.dorvik.engine.core.DVObject").extends<IDVObject>();
}

void DVObject::setOwningGroup(DVGroup* group)
{
    if (!group)
        throw Error("Must always be in a group - cannot set owningGroup to null!");
    // The old group may hold the last reference, and leaving it would end the object before it
    // joins the new one.
    const Ref<DVObject> keepAlive = this;
    if (_owningGroup)
        _owningGroup->removeFromGroup(this);
    _owningGroup = group;
    group->addToGroup(this);
}

void DVObject::initialize(Text name, Text alias)
{
    rename(std::move(name), std::move(alias));
    // The names are registered by now. A group that is itself the current group is not put into
    // itself.
    DVGroup* current = DVE::currentGroup();
    if (!_owningGroup && current != this)
        setOwningGroup(current);
}

void DVObject::destroy()
{
    const Ref<DVObject> keepAlive = this;
    DVE::nameManager().remove(this);
    // A successful remove calls noteOutOfSet, which shortens this list. An expired set, or one
    // that refuses, is dropped here, so the loop still ends.
    while (!_sets.empty()) {
        const Ref<DVSet> set = _sets.back().lock();
        if (!set || !set->remove(this))
            _sets.pop_back();
    }
    // The link is cleared before the group is told, and DVGroup::clear reads it afterwards to see
    // whether the member has already left.
    if (const auto group = std::exchange(_owningGroup, nullptr).lock())
        group->removeFromGroup(this);
    _destroyed = true;
}

void DVObject::changeName(Text name)
{
    if (!name.empty())
        rename(std::move(name), _alias);
}

void DVObject::changeAlias(Text alias)
{
    rename(_name, std::move(alias));
}

void DVObject::rename(Text name, Text alias)
{
    // The manager finds its entries by the object's present name and alias, so this must run
    // before either field changes.
    DVE::nameManager().remove(this);
    _name = std::move(name);
    _alias = std::move(alias);
    DVE::nameManager().add(this);
}

bool DVObject::isInSet(const DVSet* set) const
{
    return containsItem(_sets, set);
}

void DVObject::noteInSet(DVSet* set)
{
    if (!isInSet(set))
        _sets.emplace_back(set);
}

void DVObject::noteOutOfSet(const DVSet* set)
{
    // Throws when the set was not listed, since the set's list and this one must agree.
    if (std::erase(_sets, set) == 0)
        throw Error("Removed object from set that it isn't in.");
}

} // namespace dve
