#pragma once

#include "platform/gpu/tree/GpuContainer.h"
#include "rendering2D/scene/SceneLayer.h"

namespace dve {

/// A layer of the GPU scene, with one child for each of its renderers, all of which have a GPU object.
class DisplayObjectSceneLayerG2D : public GpuContainer, public SceneLayer {
    DVE_CLASS(DisplayObjectSceneLayerG2D)

public:
    DisplayObjectSceneLayerG2D() { touchable = false; }

    /// Null for a renderer that has built none, or is not of the GPU kind.
    static GpuObject* gpuObjectOf(const DisplayObjectRenderer& renderer);

private:
    void addChildOf(DisplayObjectRenderer& renderer) override { addChild(gpuObjectOf(renderer)); }
    void removeChildOf(DisplayObjectRenderer& renderer) override { removeChild(gpuObjectOf(renderer)); }
    void moveChildOf(DisplayObjectRenderer& renderer, int index) override
    {
        setChildIndex(gpuObjectOf(renderer), index);
    }
};

} // namespace dve
