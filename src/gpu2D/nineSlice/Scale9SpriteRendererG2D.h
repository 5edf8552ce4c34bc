#pragma once

#include "gpu2D/renderers/SpriteRendererG2D.h"
#include "platform/gpu/tree/GpuNineSlice.h"

namespace dve {

/// Shows an image file in nine slices on the GPU, at `size` times `scale`. Its pivot is not scaled. A bitmap
/// that is given directly is plainly stretched.
class Scale9SpriteRendererG2D final : public SpriteRendererG2D {
    DVE_CLASS(Scale9SpriteRendererG2D)

public:
    /// The part of the image that stretches both ways.
    Rectangle scale9Region() const { return _scale9Region; }
    void setScale9Region(Rectangle region) { change(_scale9Region, region, _imageDataDirty); }
    void setSmoothing(bool smoothing) override;

    void onFrame(double deltaTime) override;

private:
    void onRemove() override;
    void onFileNameCleared() override;
    bool createG2DObject() override;
    Matrix computeTransform() const override;
    void applyTransform() override;

    /// `gpuObject`, unless that is a plain image.
    GpuNineSlice* slices() const { return dynamic_cast<GpuNineSlice*>(gpuObject.get()); }
    void showSlices(Ref<Texture> texture);
    void dropSlices();

    Rectangle _scale9Region{5, 5, 5, 5};
};

} // namespace dve
