#pragma once

#include "platform/display/Bitmap.h"
#include "rendering2D/renderers/ICopyPixelsRenderer.h"
#include "rendering2D/shapes/SimpleShapeRenderer.h"

namespace dve {

/// Shows its shape as a bitmap with the origin at the top left. The square has the renderer's size.
class BitmapShapeRenderer : public SimpleShapeRenderer, public ICopyPixelsRenderer {
    DVE_CLASS(BitmapShapeRenderer)

public:
    /// Starts at 100 by 100, without an outline.
    BitmapShapeRenderer();

    bool isPixelPathActive(const Matrix& matrix) const override { return isPlainCopy(*this, matrix); }
    void drawPixels(const Matrix& matrix, BitmapData& target) const override
    {
        copyPixels(raster(), matrix, target);
    }
    /// Only a fully transparent pixel misses.
    bool pointOccupied(Point worldPoint, const ObjectType* mask = nullptr) override;

    void redraw() override;
    /// If the shape has to be drawn again, the radius follows the size.
    void setSize(std::optional<Point> size) override;
    void setBlendMode(Name mode) override;
    bool smoothing() const { return _smoothing; }
    virtual void setSmoothing(bool smoothing);
    /// Null until the shape has been drawn.
    Bitmap* bitmapShape() const { return _bitmap.get(); }

protected:
    void onRemove() override;

    /// Whether a figure is chosen, and there is a size to draw it at.
    bool isDrawable() const;
    /// Replaces the raster. A size that no bitmap can have leaves none.
    void rasterize();
    BitmapData* raster() const { return _bitmap ? _bitmap->bitmapData().get() : nullptr; }

    bool _smoothing = true;

private:
    void disposeRaster();

    Ref<Bitmap> _bitmap;
};

} // namespace dve
