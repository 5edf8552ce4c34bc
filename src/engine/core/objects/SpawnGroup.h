#pragma once

#include "engine/core/objects/DVGroup.h"

namespace dve {

/// The group that entities made at run time join, unless they are given another.
inline const Name defaultSpawnGroupName{"SpawnedEntities"};

/// The group of that name, made in the root group if there is none. Ask at each use: a group can be
/// destroyed.
Ref<DVGroup> findOrCreateGroup(Name name);

} // namespace dve
