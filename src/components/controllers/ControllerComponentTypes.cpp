/*
 * Adds the two input components and the keyboard controller to a class registry, in one call that
 * takes them as template arguments.
 */
#include "components/controllers/ControllerComponentTypes.h"

#include "components/controllers/InputControllerComponent.h"
#include "components/controllers/InputMapComponent.h"
#include "components/controllers/KeyboardController.h"
#include "foundation/reflection/ClassRegistry.h"

namespace dve {

void registerControllerComponentTypes(ClassRegistry& registry)
{
    registry.add<InputControllerComponent, InputMapComponent, KeyboardController>();
}

} // namespace dve
