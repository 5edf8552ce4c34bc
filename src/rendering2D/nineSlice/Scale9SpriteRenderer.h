#pragma once

#include "rendering2D/nineSlice/Scale9Bitmap.h"
#include "rendering2D/renderers/SpriteRenderer.h"

namespace dve {

/// Shows an image file in nine slices, at `size` times `scale`. Its pivot is not scaled.
class Scale9SpriteRenderer final : public SpriteRenderer {
    DVE_CLASS(Scale9SpriteRenderer)

public:
    /// The part of the image that stretches both ways. One that does not fit the image is not applied.
    std::optional<Rectangle> scale9Region() const { return _scale9Region; }
    void setScale9Region(std::optional<Rectangle> region);
    /// A negative factor becomes 0.1.
    void setScale(Point scale) override;
    void setBitmapData(Ref<BitmapData> data) override;
    BitmapData* originalScalableBitmapData() const { return originalBitmapData.get(); }

    bool isPixelPathActive(const Matrix& matrix) const override;
    bool pointOccupied(Point worldPoint, const ObjectType* mask = nullptr) override;
    void onFrame(double deltaTime) override;

private:
    Matrix computeTransform() const override { return placement(_registrationPoint); }
    void applyTransform() override;
    void applyRegion();

    /// `bitmap`, from the first image on.
    Ref<Scale9Bitmap> _slices;
    std::optional<Rectangle> _scale9Region = Rectangle{0, 0, 5, 5};
};

} // namespace dve
