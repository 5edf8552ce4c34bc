/*
 * Adds the manager, the kinds of control and the device layouts to the class registry. The shared
 * bases `GameControl` and `GameController` are not added by name.
 */
#include "engine/controllers/ControllerTypes.h"

#include "engine/controllers/ControllerInputManager.h"
#include "engine/controllers/controller/OuyaController.h"
#include "engine/controllers/controller/PS3Controller.h"
#include "engine/controllers/controller/PS4Controller.h"
#include "engine/controllers/controller/Xbox360Controller.h"
#include "foundation/reflection/ClassRegistry.h"

namespace dve {

void registerControllerTypes(ClassRegistry& registry)
{
    registry.add<ControllerInputManager, ButtonControl, JoystickControl, TriggerControl>();
    registry.add<OuyaController, PS3Controller, PS4Controller, Xbox360Controller>();
}

} // namespace dve
