#include "gpu2D/scene/DisplayObjectSceneLayerG2D.h"

#include "gpu2D/renderers/DisplayObjectRendererG2D.h"

namespace dve {

void DisplayObjectSceneLayerG2D::describe(ClassBuilder<DisplayObjectSceneLayerG2D>& type)
{
    using Self = DisplayObjectSceneLayerG2D;
    type.named("com.dorvik.gpu2D.DisplayObjectSceneLayerG2D")
        .extends<GpuContainer>()
        .implements<IDisplayObjectSceneLayer>()
        .property("rendererList", &Self::rendererList)
        .method("markDirty", &Self::markDirty)
        .method("onRender", &Self::onRender)
        .method("updateOrder", &Self::updateOrder)
        .method("add", &Self::add)
        .method("remove", &Self::remove);
}

GpuObject* DisplayObjectSceneLayerG2D::gpuObjectOf(const DisplayObjectRenderer& renderer)
{
    const auto* gpuRenderer = dynamic_cast<const DisplayObjectRendererG2D*>(&renderer);
    return gpuRenderer ? gpuRenderer->displayObjectG2D() : nullptr;
}

} // namespace dve
