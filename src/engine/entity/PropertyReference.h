#pragma once

#include "engine/serialization/ISerializable.h"

namespace dve {

class IEntity;
class IEntityComponent;

/// How a path is read, and so what is sure to be wrong with it once the level is built.
enum class PathUse {
    /// Compared with a value as it stands: every step must lead somewhere, the last member too.
    Compared,
    /// Read or written in play, where an entity may still be spawned and a dynamic object, such as a data
    /// component, may still gain a member: only a member that a class of fixed members lacks is a fault.
    InPlay,
};

/// A path to a value, which an entity resolves:
///
///     @Renderer.alpha           a member of one of the entity's own components
///     #FrontBG.Spatial.size.x   the same on a named entity, here one member further
///     !Snowball.Spatial.x       an element of a template's XML
///
/// It remembers the component that it last led to, so that most reads cost one member access.
class PropertyReference final : public Object, public ISerializable {
    DVE_CLASS(PropertyReference)

public:
    explicit PropertyReference(Text path = {}) { setProperty(std::move(path)); }

    /// The path's text.
    const Text& property() const { return _property; }
    void setProperty(Text path);
    /// Forgets what was resolved; the path stays.
    void destroy();

    /// Why the path leads from the entity to no member that exists, as far as `use` makes that sure, or
    /// empty if it leads to one. It is not said for what a file left out, which has been said where it lies.
    /// Only the steps on the way are read.
    std::string faultFrom(IEntity& entity, PathUse use);
    /// The type that the member that the path leads to from the entity is known to hold, or null.
    const Class* knownTypeFrom(IEntity& entity);
    /// Where a file gave the path; none for one made otherwise.
    const XmlNode& place() const { return _place; }
    /// A fault said once where the path is written is not said again.
    bool noteFaultSaid() { return !std::exchange(_faultSaid, true); }

    std::string toString() const override { return _property.str(); }
    void serialize(const XmlNode& element) override;
    Value deserialize(const XmlNode& element) override;

private:
    friend class PropertyResolver;

    Text _property;
    char _mark = 0;
    /// The path split at its full stops, without the mark.
    std::vector<Name> _parts;
    /// Whether the path ends at a component or directly on its member, and so may reuse `_cachedInfo`.
    bool _reusable = false;
    /// Whether the last resolution of an "@" path found its component.
    bool _cachedLookup = false;
    Weak<IEntityComponent> _cachedInfo;
    /// Repeats the last part, so that a cached read touches no further memory.
    std::optional<Name> _cachedMember;
    XmlNode _place;
    bool _faultSaid = false;
};

} // namespace dve
