#pragma once

#include "engine/entity/IEntity.h"
#include "engine/serialization/ISerializable.h"

#include <map>

namespace dve {

class ReferenceNote;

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
    /// Warns, once each, of those that are still unresolved.
    void reportMissingReferences();
    /// Drops the notes of the fields that wait for this file, so that its failure is not reported for them.
    void removeResource(const std::string& fileName) { _pendingResources.erase(fileName); }

    /// "(<things> --> <entity name="Bird"> --> <component>)"
    static std::string reportXMLPath(const XmlNode& element);

private:
    friend class XmlReader;
    friend class XmlWriter;

    Weak<IEntity> _currentEntity;
    std::vector<Ref<ReferenceNote>> _deferredReferences;
    std::multimap<std::string, Ref<Object>> _pendingResources;
    /// The objects being written, outermost first.
    std::vector<const Object*> _writing;
};

} // namespace dve
