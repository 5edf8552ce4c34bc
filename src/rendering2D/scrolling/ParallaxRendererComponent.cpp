/*
 * Drives the repeated image from the view's movement in each frame and, outside the editor,
 * carries the renderer along with the view.
 */
#include "rendering2D/scrolling/ParallaxRendererComponent.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"

namespace dve {

void ParallaxRendererComponent::describe(ClassBuilder<ParallaxRendererComponent>& type)
{
    describeParallax(
        type.named("com.dorvik.rendering2D.ParallaxRendererComponent").extends<ScrollingBitmapRenderer>());
}

void ParallaxRendererComponent::onFrame(double)
{
    // An image that is not painted yet counts as the first frame, so the view's movement up to
    // then is ignored.
    const auto step = _displayObject ? followView(*this, !_painted && !DVE::IN_EDITOR) : std::nullopt;
    if (!step)
        return;
    // A time scale of zero puts the offset back to zero instead of adding to it.
    _scratchPosition =
        DVE::processManager().timeScale() > 0 ? _scratchPosition + step->pictureShift : Point();
    offsetImage(_scratchPosition);
    updateProperties();
    if (!DVE::IN_EDITOR)
        keepInView(*this, *step);
    if (_transformDirty)
        updateTransform();
}

} // namespace dve
