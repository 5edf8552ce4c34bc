/*
 * Releases the reference and the spatial kept from it.
 */
#include "triggers/actions/physics/PhysicsAction.h"

namespace dve {

void PhysicsAction::destroy()
{
    destroyAndDrop(spatialReference);
    _spatial = nullptr;
    BaseAction::destroy();
}

} // namespace dve
