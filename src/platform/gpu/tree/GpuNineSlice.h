#pragma once

#include "platform/gpu/texture/Texture.h"
#include "platform/gpu/tree/GpuObject.h"

namespace dve {

/// An image that grows by stretching the middle of its texture, while the corners keep their size.
class GpuNineSlice final : public GpuObject {
    DVE_CLASS(GpuNineSlice)

public:
    /// Starts at the size of the texture, which must exist.
    GpuNineSlice(Ref<Texture> texture, Rectangle middle)
        : texture(std::move(texture)), middle(middle), size(this->texture->size())
    {
    }

    Rectangle localBounds() const override;

    Ref<Texture> texture;
    /// The part of the texture that stretches both ways. What lies outside the texture does not count.
    Rectangle middle;
    /// The borders shrink when this is too small for them. A negative side mirrors the image.
    Point size;
    /// Linear filtering, instead of the nearest texel.
    bool smoothing = true;

private:
    void drawContent(QuadBatch& batch, const DrawState& state) const override;
};

} // namespace dve
