/*
 * Adds the three basic components and the health event class to a class registry, in one call that
 * takes them as template arguments.
 */
#include "components/basic/BasicTypes.h"

#include "components/basic/EventSoundTrigger.h"
#include "components/basic/HealthComponent.h"
#include "components/basic/HealthEvent.h"
#include "components/basic/SpawnerComponent.h"
#include "foundation/reflection/ClassRegistry.h"

namespace dve {

void registerBasicTypes(ClassRegistry& registry)
{
    registry.add<EventSoundTrigger, HealthComponent, HealthEvent, SpawnerComponent>();
}

} // namespace dve
