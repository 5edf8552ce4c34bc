#pragma once

#include "rendering2D/scrolling/Parallax.h"
#include "rendering2D/scrolling/ScrollingBitmapRenderer.h"

namespace dve {

/// Keeps its place in the view, and moves its repeated image by a share of the view's movement instead of by
/// `scrollSpeed`.
class ParallaxRendererComponent : public ScrollingBitmapRenderer, public Parallax {
    DVE_CLASS(ParallaxRendererComponent)

public:
    void onFrame(double deltaTime) override;
};

} // namespace dve
