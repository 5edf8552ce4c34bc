/*
 * Makes the list component known to the class registry that the caller hands in.
 */
#include "engine/components/lists/ListTypes.h"

#include "engine/components/lists/ListDataComponent.h"
#include "foundation/reflection/ClassRegistry.h"

namespace dve {

void registerListTypes(ClassRegistry& registry)
{
    registry.add<ListDataComponent>();
}

} // namespace dve
