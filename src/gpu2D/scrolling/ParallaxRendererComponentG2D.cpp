/*
 * Each frame asks `followView` how the view has moved, takes that step's picture shift off the
 * texture offset, and then has `keepInView` adjust the object's own place. Without a GPU object or
 * a step, the offset stays as it is.
 */
#include "gpu2D/scrolling/ParallaxRendererComponentG2D.h"

namespace dve {

void ParallaxRendererComponentG2D::describe(ClassBuilder<ParallaxRendererComponentG2D>& type)
{
    describeParallax(
        type.named("com.dorvik.gpu2D.ParallaxRendererComponentG2D").extends<ScrollingBitmapRendererG2D>());
}

void ParallaxRendererComponentG2D::onFrame(double)
{
    // Asked before `offsetTexture`, which clears `_initialDraw`.
    const auto step = gpuObject ? followView(*this, _initialDraw) : std::nullopt;
    if (!step)
        return;
    _scratchPoint -= step->pictureShift;
    offsetTexture(_scratchPoint.x, _scratchPoint.y);
    updateProperties();
    keepInView(*this, *step);
    if (_transformDirty)
        updateTransform();
}

} // namespace dve
