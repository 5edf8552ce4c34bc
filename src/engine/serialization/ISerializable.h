#pragma once

#include "foundation/markup/XmlNode.h"

namespace dve {

/// A class with an XML form of its own.
class ISerializable {
    DVE_INTERFACE(ISerializable, "com.dorvik.engine.serialization.ISerializable")

public:
    /// Appends the object's form to the element.
    virtual void serialize(const XmlNode& element) = 0;
    /// Reads the element and gives what is to stand in the object's place: usually the object itself.
    virtual Value deserialize(const XmlNode& element) = 0;
};

} // namespace dve
