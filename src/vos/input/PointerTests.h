#pragma once

#include "engine/entity/IEntity.h"
#include "rendering2D/spatial/ISpatialManager2D.h"

namespace dve {

/// Whether one of the entity's spatials covers a point of the GPU stage, whatever lies in front.
bool isUnderTouch(const IEntity& entity, Point touch);

/// Whether one of the entity's spatials covers a point of the main stage, with no other object drawn in front
/// of it there. `scratch` is left empty; a caller that keeps it saves an allocation.
bool isFrontmostUnderPointer(const IEntity& entity, Point pointer, SpatialList& scratch);

} // namespace dve
