/*
 * A MethodInvoker whose constructor fills in the method's path; running the call is left entirely
 * to the base class.
 */
#include "triggers/actions/entities/SpawnBullet.h"

namespace dve {

void SpawnBullet::describe(ClassBuilder<SpawnBullet>& type)
{
    type.named("com.orvane.dve.triggers.actions.SpawnBullet").extends<MethodInvoker>();
}

SpawnBullet::SpawnBullet()
{
    methodReference = makeRef<PropertyReference>("@FireBallSpawner.createNewInstance");
    passReferences = false;
}

} // namespace dve
