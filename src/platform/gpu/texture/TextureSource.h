#pragma once

#include "platform/display/BitmapData.h"

namespace dve {

class GlDevice;

/// The pixels under a texture and all of its views. They go to the GPU when they are first drawn, and again
/// after they changed or the context was lost.
class TextureSource final : public Object {
public:
    explicit TextureSource(Ref<const BitmapData> pixels, bool repeats = false)
        : _pixels(std::move(pixels)), _repeats(repeats)
    {
    }
    ~TextureSource() override;

    const BitmapData& pixels() const { return *_pixels; }
    bool repeats() const { return _repeats; }

private:
    friend class GlDevice;

    Ref<const BitmapData> _pixels;
    bool _repeats;

    // The copy on the GPU, which counts only while its device lives.
    Weak<GlDevice> _device;
    unsigned _handle = 0;
    std::uint64_t _uploadedRevision = 0;
};

} // namespace dve
