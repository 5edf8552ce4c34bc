/*
 * Adds the state that holds a key and the transition on a key's release to a class registry.
 */
#include "states/StatesTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "states/BasicInputState.h"
#include "states/transitions/KeyUpTransition.h"

namespace dve {

void registerStatesTypes(ClassRegistry& registry)
{
    registry.add<BasicInputState, KeyUpTransition>();
}

} // namespace dve
