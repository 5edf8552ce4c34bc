#pragma once

#include "engine/entity/IEntity.h"
#include "engine/serialization/ISerializable.h"
#include "foundation/Scope.h"

#include <functional>
#include <map>
#include <set>

namespace dve {

class ReferenceNote;

/// An error in what an element says, at the innermost element that it concerns.
class PlacedError : public Error {
public:
    PlacedError(const std::string& message, XmlNode element) : Error(message), element(std::move(element)) {}

    XmlNode element;
};

/// A field's text that is none of those that the field takes. The reader leaves the field as it was, and
/// goes on with the next one.
class RefusedText : public PlacedError {
public:
    /// `kind` says what the text is not: "no number", "none of 'ALL' and 'ANY'".
    RefusedText(const XmlNode& element, std::string_view kind);
};

/// "'ALL' and 'ANY'": the texts that a field takes, for the message that refuses another.
std::string listOfTexts(const std::vector<std::string_view>& texts);

/// Turns XML elements into objects and back, by the classes' descriptions (docs/formats/level.md).
///
/// Reading merges into the present value: only the fields that the element names change, but lists are
/// emptied first. A bad field is logged and its siblings are still read; a type name that names no class
/// throws.
class Serializer final : public Object {
    DVE_CLASS(Serializer)

public:
    static Serializer& instance();

    /// Says so if the fields' annotations are missing: reading and writing go on, but without their guidance.
    Serializer();

    /// Reads the element into the value, and gives what is to be stored in its place. For a primitive, the
    /// value only selects the reader. `hint` is the type's name; for a container, that of its items.
    Value deserialize(const Value& value, const XmlNode& element, std::string_view hint = {});
    /// Appends the value's form to the element.
    void serialize(const Value& value, const XmlNode& element);

    /// The entity against which references to "a component of the same entity" resolve.
    IEntity* currentEntity() const { return _currentEntity.get(); }
    void setCurrentEntity(IEntity* entity) { _currentEntity = entity; }
    void clearCurrentEntity() { _currentEntity = nullptr; }

    /// Tries again every reference whose target did not exist when it was read.
    void resolveReferences();
    /// Says, once each and as faults of their files, the references that still name nothing, and the paths
    /// given to `checkPath` that lead nowhere. While anything is being built, it waits for the end of the
    /// outermost build.
    void reportMissingReferences();
    /// Whether a level, a group or an entity is being built: a later part of it may still bring what a
    /// reference names.
    bool isBuilding() const { return _builds > 0; }
    /// Marks a build for the scope of the result.
    ScopedValue<int> building()
    {
        if (_builds == 0)
            ++_outermostBuilds;
        return {_builds, _builds + 1};
    }
    /// The outermost build that is under way, or that was the last: each has a number of its own.
    int outermostBuild() const { return _outermostBuilds; }
    /// Has `say` run once the outermost build has ended, before the references that still name nothing are
    /// said: what a build leaves out may be known only then.
    void sayOnceBuilt(std::function<void()> say) { _onceBuilt.push_back(std::move(say)); }
    /// Checks, once the fault would be certain, that the path leads from the entity to a member that exists,
    /// as far as its use makes that sure. If not, it says `what` is wrong at the place where the path is
    /// written. Nothing is said for a path that a file did not give, nor for one to what is left out.
    /// `thenCheck`, if given, is called at the same time for a path that has no such fault, with its entity.
    /// Each setter, call and condition of a spawned entity has its paths checked, and so a `what` that is
    /// always the same text is best given as a `Name`, which costs no allocation.
    void checkPath(IEntity& from, const Ref<PropertyReference>& path, Text what,
                   PathUse use = PathUse::Compared, std::function<void(IEntity&)> thenCheck = {});
    /// Drops the notes of the fields that wait for this file. What is wrong with a file is said by its
    /// resource, where the first field names it.
    void removeResource(const std::string& fileName) { _pendingResources.erase(fileName); }
    /// The element of the field whose value is being read and stored, if any: a file that is asked for
    /// meanwhile, by the reader or by the field's setter, is named there.
    const XmlNode& fieldBeingRead() const { return _fieldBeingRead; }

    /// "(<things> --> <entity name="Bird"> --> <component>)"
    static std::string reportXMLPath(const XmlNode& element);

    /// Says, once for each place and cause, what in a file keeps a part of it out of the game: the file's
    /// whole path, the line, the entity or template that the place describes, and `what`. The file is then
    /// one that the game cannot use.
    void reportFault(const XmlNode& place, std::string_view what);
    /// The same for an error that ended the reading of `element`, at the element that it names.
    void reportFault(const XmlNode& element, const std::exception& error);
    /// Says, once for each place and cause, what went wrong when what is written there ran. The file stays
    /// one that the game can use.
    void reportRunFault(const XmlNode& place, std::string_view what);
    /// How many causes are said for one place; later ones are not.
    static constexpr std::ptrdiff_t runFaultsPerPlace = 3;
    /// Reports a fault of a field of an entity, a template or the scene view's settings that the game is
    /// built without; elsewhere, as in a group, it is only logged.
    void reportFieldFault(const Object* owner, const XmlNode& place, std::string_view what);
    /// Whether a fault was reported in the document of the element.
    bool hasFaultIn(const XmlNode& element) const;
    /// Whether a fault of that very element has been said.
    bool hasFaultAt(const XmlNode& place) const;
    /// The entity, or its component, could not be made and its fault was said: what refers to it is not
    /// reported missing.
    void noteLeftOut(const std::string& entity, const std::string& component = {});
    /// Whether the entity as a whole, or that component of it, is left out.
    bool isLeftOut(const std::string& entity, const std::string& component = {}) const;

private:
    friend class XmlReader;
    friend class XmlWriter;

    Weak<IEntity> _currentEntity;
    std::vector<Ref<ReferenceNote>> _deferredReferences;
    std::multimap<std::string, Ref<Object>> _pendingResources;
    XmlNode _fieldBeingRead;
    /// The objects being written, outermost first.
    std::vector<const Object*> _writing;
    void say(const XmlNode& place, std::string_view what);

    struct PathCheck {
        Weak<IEntity> from;
        Ref<PropertyReference> path;
        Text what;
        PathUse use;
        std::function<void(IEntity&)> thenCheck;
    };
    std::vector<PathCheck> _pathChecks;
    std::vector<PathCheck> _spentPathChecks;
    int _builds = 0;
    int _outermostBuilds = 0;
    std::vector<std::function<void()>> _onceBuilt;

    std::vector<std::pair<XmlNode, std::string>> _faults;
    std::vector<std::pair<XmlNode, std::string>> _runFaults;
    /// Entity names, with a component's name or the empty text for the entity as a whole.
    std::set<std::pair<std::string, std::string>> _leftOut;
};

} // namespace dve
