#pragma once

#include "platform/gpu/texture/Texture.h"
#include "platform/gpu/tree/GpuObject.h"

namespace dve {

/// A rectangle that shows a texture, and always has that texture's size.
class GpuImage final : public GpuObject {
    DVE_CLASS(GpuImage)

public:
    /// With a null texture the image is empty.
    explicit GpuImage(Ref<Texture> texture) : texture(std::move(texture)) {}

    Rectangle localBounds() const override;

    Ref<Texture> texture;
    /// Where the corners sample the texture, 0 to 1 being once across.
    Corners textureCoordinates = unitCorners;
    /// Linear filtering, instead of the nearest texel.
    bool smoothing = true;

private:
    void drawContent(QuadBatch& batch, const DrawState& state) const override;
};

} // namespace dve
