#pragma once

#include "gpu2D/scrolling/ScrollingBitmapRendererG2D.h"
#include "rendering2D/scrolling/Parallax.h"

namespace dve {

/// Keeps its place in the view, and moves its repeating texture by a share of the view's movement instead of
/// by `scrollSpeed`.
class ParallaxRendererComponentG2D : public ScrollingBitmapRendererG2D, public Parallax {
    DVE_CLASS(ParallaxRendererComponentG2D)

public:
    void onFrame(double deltaTime) override;
};

} // namespace dve
