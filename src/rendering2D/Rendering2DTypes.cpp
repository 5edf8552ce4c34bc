#include "rendering2D/Rendering2DTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "rendering2D/renderers/SpriteRenderer.h"
#include "rendering2D/scene/Camera.h"
#include "rendering2D/spatial/BasicSpatialManager2D.h"
#include "rendering2D/spatial/RayHitInfo.h"
#include "rendering2D/spatial/SimpleSpatialComponent.h"

namespace dve {

void registerRendering2DTypes(ClassRegistry& registry)
{
    registry.add<BasicSpatialManager2D, RayHitInfo, SimpleSpatialComponent>();
    registry.add<Camera, ICachingLayer, ILayerMouseHandler, SceneAlignment>();
    registry.add<Modifier, SpriteRenderer>();
}

} // namespace dve
