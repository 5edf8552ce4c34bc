#pragma once

#include "gpu2D/renderers/SpriteRendererG2D.h"
#include "rendering2D/scrolling/ScrollSettings.h"

namespace dve {

/// Fills its size with an image, repeated, and moves that at a constant speed: one quad whose corners move
/// over a repeating texture.
///
/// It builds once it has its image, its entity and a size. That size settles how often the image repeats; a
/// later one stretches the repetitions.
class ScrollingBitmapRendererG2D : public SpriteRendererG2D, public ScrollSettings {
    DVE_CLASS(ScrollingBitmapRendererG2D)

public:
    void onFrame(double deltaTime) override;
    /// Brings that pixel of the texture to the top-left corner. In the editor only the first call counts.
    void offsetTexture(double x, double y);

protected:
    bool createG2DObject() override;
    Ref<Texture> acquireTexture() override;

    /// The offset so far.
    Point _scratchPoint;
    /// Until an offset has been applied.
    bool _initialDraw = true;

private:
    void sampleFrom(GpuImage& image, Point corner) const;

    /// How often the texture repeats across and down.
    std::optional<Point> _repeats;
};

} // namespace dve
