#pragma once

#include "foundation/markup/XmlNode.h"

namespace dve {

/// An object that keeps where a file wrote some of its fields, to name that place for a fault that shows only
/// once its entity is whole.
class IFieldPlaces {
    DVE_INTERFACE(IFieldPlaces, "com.dorvik.engine.serialization.IFieldPlaces")

public:
    /// The field has been read from the element.
    virtual void fieldRead(Name field, const XmlNode& element) = 0;
};

} // namespace dve
