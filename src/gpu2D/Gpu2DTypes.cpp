#include "gpu2D/Gpu2DTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "gpu2D/InitializationUtilG2D.h"
#include "gpu2D/renderers/DisplayObjectRendererG2D.h"
#include "gpu2D/scene/DisplayObjectSceneLayerG2D.h"

namespace dve {

void registerGpu2DTypes(ClassRegistry& registry)
{
    registry.add<InitializationUtilG2D>();
    registry.add<DisplayObjectSceneLayerG2D>();
    registry.add<DisplayObjectRendererG2D>();
}

} // namespace dve
