#pragma once

#include "platform/gpu/gl/GlDevice.h"

namespace dve {

/// Draws a whole frame with the current GL context: the GPU kits, and the display list above them.
class Compositor {
public:
    /// Fits the stage into a target of that many pixels.
    void drawFrame(Point targetSize);

    const GlDevice& device() const { return *_device; }

private:
    void drawDisplayList(const Matrix& projection, const Matrix& toGlPixels);

    Ref<GlDevice> _device = makeRef<GlDevice>();
    QuadBatch _batch;
    Ref<TextureSource> _displayList;
};

} // namespace dve
