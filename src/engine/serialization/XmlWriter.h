#pragma once

#include "engine/serialization/Serializer.h"

namespace dve {

/// The serializer's writing of everything that has no XML form of its own.
class XmlWriter {
public:
    explicit XmlWriter(Serializer& serializer) : _serializer(serializer) {}

    void write(const Value& value, const XmlNode& element);

private:
    void writeObject(Object& object, const XmlNode& element);
    void writeField(Object& object, Name name, const XmlNode& parent);
    void writeContainer(Object& container, const XmlNode& element);
    /// Entities and registered components are written as references to them.
    void writeContent(const Value& value, const XmlNode& element);
    /// Logs an error if not: the document could not be read again.
    bool canName(const std::string& elementName, Name name) const;
    /// Logs an error if so: writing the value would never end.
    bool containsItself(const Value& value, Name name) const;

    Serializer& _serializer;
};

} // namespace dve
