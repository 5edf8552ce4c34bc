/*
 * Adds the two game controller conditions, for connection and for input, to the given registry,
 * separately from the other condition classes.
 */
#include "vos/controllers/ControllerConditionTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "vos/controllers/GameControllerConnectionConditionData.h"
#include "vos/controllers/GameControllerInputConditionData.h"

namespace dve {

void registerControllerConditionTypes(ClassRegistry& registry)
{
    registry.add<GameControllerConnectionConditionData, GameControllerInputConditionData>();
}

} // namespace dve
