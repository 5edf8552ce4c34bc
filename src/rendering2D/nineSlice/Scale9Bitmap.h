#pragma once

#include "platform/display/Bitmap.h"

namespace dve {

/// A bitmap that grows by stretching the part inside a grid, while the corners around that keep their size.
class Scale9Bitmap : public Bitmap {
    DVE_CLASS(Scale9Bitmap)

public:
    explicit Scale9Bitmap(const Ref<BitmapData>& source, PixelSnapping snapping = PixelSnapping::Auto,
                          bool smoothing = false);

    /// A copy becomes the source. A grid that does not fit it is dropped, and null shows nothing.
    void setBitmapData(Ref<BitmapData> source) override;
    void setWidth(double width) override { setSize(width, height()); }
    void setHeight(double height) override { setSize(width(), height); }
    /// In the source's pixels. With none, the bitmap is plainly scaled.
    const std::optional<Rectangle>& scale9Grid() const { return _scale9Grid; }
    /// A grid that reaches beyond the source is ignored.
    void setScale9Grid(std::optional<Rectangle> grid);
    /// With a grid, the borders never shrink, and a size that no bitmap can have shows nothing.
    void setSize(double width, double height);
    const Ref<BitmapData>& getOriginalBitmapData() const { return _originalBitmap; }

private:
    bool validGrid(const Rectangle& grid) const;
    /// Makes the shown bitmap anew, from the present source and grid.
    void rebuild(Point size);
    Point slicedSize(Point wanted) const;
    void resizeBitmap(Point size);

    Ref<BitmapData> _originalBitmap;
    std::optional<Rectangle> _scale9Grid;
};

} // namespace dve
