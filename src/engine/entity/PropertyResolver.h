#pragma once

#include "engine/entity/IEntity.h"

namespace dve {

/// Where a path led: the value that holds its last member, and that member's name.
struct PropertyInfo {
    /// False when the path did not resolve.
    explicit operator bool() const { return !propertyParent.isNone(); }

    Value getValue() const;
    /// Writes the member that `path` led to. A member that is not there is not made: that is said.
    void setValue(const Value& value, PropertyReference& path) const;

    Value propertyParent;
    /// None when the path ends at a component.
    std::optional<Name> propertyName;
};

/// One resolution of one reference from one entity.
class PropertyResolver {
public:
    PropertyResolver(IEntity& entity, PropertyReference& reference, bool warns)
        : _entity(entity), _reference(reference), _warns(warns)
    {
    }

    PropertyInfo resolve();
    /// Skips the lookup while the component that the reference last led to still serves.
    PropertyInfo reuseOrResolve();
    /// Why the path leads to no member that exists, as far as `use` makes that sure, or empty if it leads to
    /// one or to what is left out. Its last member is not read.
    std::string fault(PathUse use) const;
    /// The type that the path's last member holds as far as that is known now: the declared type of a member
    /// of a class of fixed members, or the type of what a data component's field holds, which is what its
    /// file gave it. Null when not known, or when the path leads nowhere.
    const Class* knownType();

private:
    IEntityComponent* findOwnComponent();
    IEntityComponent* findNamedComponent() const;
    XmlNode findTemplateComponent() const;
    /// For a path that names no entity: why no entity that play spawns can be the one it names, or empty.
    std::string spawnFault() const;
    /// For a path that names no entity: whether it names what a template spawns, when that is still news.
    bool isBetweenSpawns() const;
    PropertyInfo startAt(IEntityComponent* component);
    /// Steps through the parts from `first` on, up to the last.
    PropertyInfo walk(Value current, std::size_t first) const;
    std::size_t firstMember() const { return _reference._mark == '@' ? 1 : 2; }
    Name part(std::size_t index) const;
    /// For a warning of a cached walk.
    std::string callStack(std::string_view before = {}) const;
    /// Whether the entity, or that component of it, is left out of the game, as has been said where.
    static bool isLeftOut(Name entity, Name component = {});

    template <class... Args>
    void warn(fmt::format_string<Args...> problem, Args&&... args) const;

    IEntity& _entity;
    PropertyReference& _reference;
    bool _warns;
    bool _wasCached = _reference._cachedLookup;
};

} // namespace dve
