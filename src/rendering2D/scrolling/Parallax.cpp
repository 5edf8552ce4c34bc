/*
 * Measures how far the view has moved and turns that into a new renderer position and a shift of
 * the picture inside it.
 */
#include "rendering2D/scrolling/Parallax.h"

namespace dve {

std::optional<Parallax::Step> Parallax::followView(const DisplayObjectRenderer& renderer, bool isFirstFrame)
{
    const auto view = renderer.scene() ? renderer.scene()->sceneViewBounds() : std::nullopt;
    if (!view)
        return std::nullopt;
    const Point corner = view->topLeft();
    // With a factor of 0.25, a view that moves 10 to the right takes the renderer 10 along and
    // shifts its picture by -2.5.
    const Point movement = isFirstFrame ? Point() : corner - _lastPos.value_or(corner);
    _lastPos = corner;
    return Step{renderer.position() + _remainder + movement,
                {-movement.x * parallaxFactor->x, -movement.y * parallaxFactor->y}};
}

void Parallax::keepInView(DisplayObjectRenderer& renderer, const Step& step)
{
    renderer.setPosition(step.position);
    // A position that is not finite leaves no remainder, which would otherwise spoil later steps.
    _remainder = step.position.isFinite() ? step.position - renderer.position() : Point();
}

} // namespace dve
