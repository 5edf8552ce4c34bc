#include "engine/components/lists/ListTypes.h"

#include "engine/components/lists/ListControlComponent.h"
#include "foundation/reflection/ClassRegistry.h"

namespace dve {

void registerListTypes(ClassRegistry& registry)
{
    registry.add<ListControlComponent, ListDataComponent>();
}

} // namespace dve
