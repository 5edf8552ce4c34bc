#pragma once

#include "foundation/values/Array.h"

namespace dve {

/// A probe that shows whether the fields' annotations, which the serializer relies on, reach the reflection.
class TestForMetadata final : public Object {
    DVE_CLASS(TestForMetadata)

public:
    /// Annotated with the item type "Number".
    Ref<Array> someArray;
};

} // namespace dve
