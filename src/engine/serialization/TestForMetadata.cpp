/*
 * Declares someArray with the hint "Number", which the Serializer's constructor reads back to see
 * whether annotations are present.
 */
#include "engine/serialization/TestForMetadata.h"

#include "foundation/reflection/Reflection.h"

namespace dve {

void TestForMetadata::describe(ClassBuilder<TestForMetadata>& type)
{
    type.named("com.dorvik.engine.serialization.TestForMetadata")
        .extends<Object>()
        .field("someArray", &TestForMetadata::someArray)
        .typeHint("Number");
}

} // namespace dve
