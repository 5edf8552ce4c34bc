/*
 * Gathers property changes into one redraw per frame: the setters mark _shapeDirty, and onFrame
 * draws again and then refreshes the transform. A subclass can override redraw to show something
 * else and still use drawShape and this frame cycle.
 */
#include "rendering2D/shapes/SimpleShapeRenderer.h"

#include "engine/debug/Logger.h"

namespace dve {

void SimpleShapeRenderer::describe(ClassBuilder<SimpleShapeRenderer>& type)
{
    using Self = SimpleShapeRenderer;
    type.named("com.dorvik.rendering2D.SimpleShapeRenderer")
        .extends<DisplayObjectRendererG2D>()
        .property("lineAlpha", &Self::lineAlpha, &Self::setLineAlpha)
        .property("lineSize", &Self::lineSize, &Self::setLineSize)
        .property("lineColor", &Self::lineColor, &Self::setLineColor)
        .property("fillAlpha", &Self::fillAlpha, &Self::setFillAlpha)
        .property("fillColor", &Self::fillColor, &Self::setFillColor)
        .property("isCircle", &Self::isCircle, &Self::setIsCircle)
        .property("isSquare", &Self::isSquare, &Self::setIsSquare)
        .property("radius", &Self::radius, &Self::setRadius)
        .method("redraw", &Self::redraw);
}

void SimpleShapeRenderer::redraw()
{
    // With a radius of 50 the square runs from -50 to 50 on both axes, around the circle's centre
    // at the origin.
    drawShape({-_radius, -_radius, 2 * _radius, 2 * _radius}, {});
    if (!_isSquare && !_isCircle)
        Logger::error(this, "redraw", "Neither square nor circle, what am I?");
    // Later drawings reuse the same sprite, so it need not be handed over again.
    if (!_displayObject)
        setDisplayObject(_shape);
    _shapeDirty = false;
}

void SimpleShapeRenderer::drawShape(const Rectangle& square, Point circleCenter)
{
    if (!_shape)
        _shape = makeRef<Sprite>();
    Graphics& graphics = _shape->graphics();
    graphics.clear();
    graphics.lineStyle(_lineSize, _lineColor, _lineAlpha);
    graphics.beginFill(_fillColor, _fillAlpha);
    if (_isSquare)
        graphics.drawRect(square);
    if (_isCircle)
        graphics.drawCircle(circleCenter, _radius);
    graphics.endFill();
    // The scale that stretches the drawing to `size` depends on its bounds.
    _transformDirty = true;
}

void SimpleShapeRenderer::onFrame(double deltaTime)
{
    DisplayObjectRendererG2D::onFrame(deltaTime);
    if (_shapeDirty)
        redraw();
    // Comes after redraw, which marks the transform dirty, so that the new bounds count in the
    // same frame.
    if (_transformDirty)
        updateTransform();
}

void SimpleShapeRenderer::onAdd()
{
    // Draws first, so that the display object can be in place when the base class runs its own
    // onAdd.
    redraw();
    DisplayObjectRendererG2D::onAdd();
}

} // namespace dve
