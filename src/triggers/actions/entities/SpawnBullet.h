#pragma once

#include "triggers/actions/properties/MethodInvoker.h"

namespace dve {

/// Has the entity's spawner component "FireBallSpawner" make an entity.
class SpawnBullet : public MethodInvoker {
    DVE_CLASS(SpawnBullet)

public:
    SpawnBullet();
};

} // namespace dve
