#pragma once

#include "platform/gpu/QuadBatch.h"

namespace dve {

/// What has been asked of GL, for tests and benchmarks.
struct GlCounters {
    /// Since the frame began.
    int drawCalls = 0;
    int uploads = 0;
    /// Held now.
    int textures = 0;
};

/// Draws batches with the GL context that is current when it is made. It ends with that context, which frees
/// what the device made in it.
class GlDevice final : public Object {
public:
    /// An `Error` if the driver cannot run the shaders.
    GlDevice();

    /// Clears the target to black. `picture` is the part to draw in, in pixels from the bottom left.
    /// `alwaysSmooth` overrides the choice of the nearest texel.
    void beginFrame(const Rectangle& picture, bool alwaysSmooth);
    /// Nothing is drawn outside `clip`, which is measured as `picture` is.
    void draw(const QuadBatch& batch, const Rectangle& clip);

    /// Frees a texture when the next frame begins; the context need not be current now.
    void discardTexture(unsigned handle) { _discarded.push_back(handle); }

    const GlCounters& counters() const { return _counters; }
    /// Whether textures can hold pixels in the order in which a bitmap does.
    bool hasBgra() const { return _hasBgra; }

private:
    void bind(TextureSource& texture, bool smoothing);
    void upload(TextureSource& texture);

    unsigned _plainProgram;
    unsigned _tintingProgram;
    bool _hasBgra;
    bool _alwaysSmooth = false;
    std::vector<unsigned> _discarded;
    GlCounters _counters;
};

/// Between a bitmap's 0xAARRGGBB and the bytes red, green, blue and alpha, in either direction.
void swapRedAndBlue(std::span<std::uint32_t> pixels);

} // namespace dve
