#pragma once

#include "rendering2D/renderers/SpriteRenderer.h"
#include "rendering2D/scrolling/ScrollSettings.h"

namespace dve {

class Graphics;

/// Fills its size with an image, repeated, and moves that at a constant speed.
class ScrollingBitmapRenderer : public SpriteRenderer, public ScrollSettings {
    DVE_CLASS(ScrollingBitmapRenderer)

public:
    void setBitmapData(Ref<BitmapData> data) override;
    bool isPixelPathActive(const Matrix&) const override { return false; }
    /// The filled rectangle has the renderer's size already.
    Point combinedScale() const override { return _scale; }

    void onFrame(double deltaTime) override;
    void updateTransform(bool pullProperties = false) override;

    /// Its corner is the offset that was painted last, wrapped into the image.
    Live<Rectangle> scrollRect;

protected:
    void onAdd() override;

    /// Paints the fill with the image's corner at the offset.
    void offsetImage(Point offset);

    /// The offset so far.
    Point _scratchPosition;
    /// Whether the fill has been painted since the bitmap was given.
    bool _painted = false;

private:
    Graphics& fill() const;
};

} // namespace dve
