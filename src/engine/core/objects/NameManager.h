#pragma once

#include "engine/core/objects/IDVObject.h"

#include <unordered_map>
#include <unordered_set>

namespace dve {

class IEntity;
class IEntityComponent;

/// Finds objects by name and by alias. It owns none of them.
class NameManager final : public Object {
    DVE_CLASS(NameManager)

public:
    using Holders = std::vector<Weak<IDVObject>>;

    void add(IDVObject* object);
    void remove(const IDVObject* object);

    /// By name, or by the alias of an unnamed object.
    IDVObject* lookup(Name key) const;
    IEntity* lookupEntity(Name key) const;
    /// Every holder of the alias, oldest first; null when there is none. The list changes as objects come and
    /// go.
    const Holders* lookupByAlias(Name alias) const;
    /// The name itself if it is free, else the first of name1, name2 and so on that is.
    std::string validateName(const std::string& name) const;

    IEntityComponent* lookupComponentByName(Name entityKey, Name componentName) const;
    IEntityComponent* lookupComponentByType(Name entityKey, const Class& type) const;
    /// None when there is no such entity.
    std::optional<std::vector<Ref<IEntityComponent>>> lookupComponentsByType(Name entityKey,
                                                                             const Class& type) const;

    /// Every key with its object, in no defined order.
    const std::unordered_map<Name, Weak<IDVObject>>& objectList() const { return _objects; }

private:
    void addAlias(IDVObject* object);
    void removeAlias(const IDVObject* object);

    std::unordered_map<Name, Weak<IDVObject>> _objects;
    std::unordered_map<Name, Holders> _similarObjects;
    /// Those listed under an alias, so that thousands of one alias need no search.
    std::unordered_set<const IDVObject*> _aliased;
};

} // namespace dve
