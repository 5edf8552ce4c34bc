#include "engine/components/DataComponent.h"

namespace dve {

void DataComponent::describe(ClassBuilder<DataComponent>& type)
{
    type.named("com.dorvik.engine.components.DataComponent").extends<EntityComponent>().dynamic();
}

} // namespace dve
