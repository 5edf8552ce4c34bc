#pragma once

#include "engine/serialization/FieldTarget.h"
#include "engine/serialization/Serializer.h"

namespace dve {

/// The serializer's reading of everything that has no XML form of its own.
class XmlReader {
public:
    explicit XmlReader(Serializer& serializer) : _serializer(serializer) {}

    Value read(const Value& value, const XmlNode& element, std::string_view hint);

private:
    void readObject(Object& object, const XmlNode& element);
    void readContainer(Object& container, const XmlNode& element, std::string_view itemHint);
    void readField(const FieldTarget& field, std::string typeName);
    /// A text field that takes only the texts that its declaration lists.
    void readChoice(const FieldTarget& field, const Annotation& choices);
    void readValue(const FieldTarget& field, std::string typeName);
    void noteReference(const FieldTarget& field);
    void loadResource(const FieldTarget& field, const std::string& fileName, const Class& kind);

    Serializer& _serializer;
};

/// Whether the serializer reads and writes the object as items by key: an array, dictionary or ordered array.
bool isContainer(const Value& value);

} // namespace dve
