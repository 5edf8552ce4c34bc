#include "components/controllers/ControllerComponentTypes.h"

#include "components/controllers/InputControllerComponent.h"
#include "components/controllers/InputMapComponent.h"
#include "foundation/reflection/ClassRegistry.h"

namespace dve {

void registerControllerComponentTypes(ClassRegistry& registry)
{
    registry.add<InputControllerComponent, InputMapComponent>();
}

} // namespace dve
