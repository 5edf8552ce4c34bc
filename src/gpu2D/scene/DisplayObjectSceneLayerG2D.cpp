/*
 * Registers the layer class and looks up a renderer's GPU object, which the layer's overrides hand
 * to the container.
 */
#include "gpu2D/scene/DisplayObjectSceneLayerG2D.h"

#include "gpu2D/renderers/DisplayObjectRendererG2D.h"

namespace dve {

void DisplayObjectSceneLayerG2D::describe(ClassBuilder<DisplayObjectSceneLayerG2D>& type)
{
    describeLayer(type.named("com.dorvik.gpu2D.DisplayObjectSceneLayerG2D").extends<GpuContainer>());
}

GpuObject* DisplayObjectSceneLayerG2D::gpuObjectOf(const DisplayObjectRenderer& renderer)
{
    // Casting a pointer gives null for another kind of renderer, where a reference would throw.
    const auto* gpuRenderer = dynamic_cast<const DisplayObjectRendererG2D*>(&renderer);
    return gpuRenderer ? gpuRenderer->displayObjectG2D() : nullptr;
}

} // namespace dve
