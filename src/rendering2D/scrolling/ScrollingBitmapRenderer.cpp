/*
 * Paints the image as a repeating fill that moves over time, in place of the plain bitmap. Each
 * frame adds speed times elapsed time to a running offset, which offsetImage wraps to one image
 * and uses to redraw the fill. The painted area keeps its place in the sprite; only the pattern
 * inside it shifts.
 */
#include "rendering2D/scrolling/ScrollingBitmapRenderer.h"

#include "engine/DVE.h"
#include "platform/display/Sprite.h"

namespace dve {

namespace {

/// Less than a pixel counts as none.
double wrapOffset(double offset, double period)
{
    // Rounding down also brings negative offsets into range: with a period of 100, -30 gives 70
    // and 250 gives 50, while 100.4 ends up as 0.
    const double wrapped = offset - std::floor(offset / period) * period;
    return wrapped >= 1 ? wrapped : 0;
}

} // namespace

void ScrollingBitmapRenderer::describe(ClassBuilder<ScrollingBitmapRenderer>& type)
{
    describeScrolling(type.named("com.dorvik.rendering2D.ScrollingBitmapRenderer").extends<SpriteRenderer>())
        .field("scrollRect", &ScrollingBitmapRenderer::scrollRect);
}

void ScrollingBitmapRenderer::setBitmapData(Ref<BitmapData> data)
{
    SpriteRenderer::setBitmapData(std::move(data));
    bitmap->setVisible(false);
    _painted = false;
    // Without an image offsetImage returns early, so the old fill has to be cleared here.
    if (_displayObject && !bitmapData())
        fill().clear();
}

void ScrollingBitmapRenderer::onAdd()
{
    // Overwrites whatever was set before the component was added.
    snapToNearestPixels = false;
    SpriteRenderer::onAdd();
}

void ScrollingBitmapRenderer::onFrame(double deltaTime)
{
    if (!_displayObject)
        return;
    updateProperties();
    _scratchPosition = DVE::IN_EDITOR ? Point() : _scratchPosition + *scrollSpeed * deltaTime;
    offsetImage(_scratchPosition);
    if (_transformDirty || DVE::IN_EDITOR)
        updateTransform();
}

void ScrollingBitmapRenderer::updateTransform(bool pullProperties)
{
    if (bitmapData())
        SpriteRenderer::updateTransform(pullProperties);
}

void ScrollingBitmapRenderer::offsetImage(Point offset)
{
    BitmapData* image = bitmapData();
    if (!image || !_size || _size->x == 0 || _size->y == 0)
        return;
    scrollRect->x = wrapOffset(offset.x, image->width());
    scrollRect->y = wrapOffset(offset.y, image->height());

    Graphics& graphics = fill();
    graphics.clear();
    graphics.beginBitmapFill(image, {.tx = scrollRect->x, .ty = scrollRect->y}, true);
    graphics.drawRect({0, 0, _size->x, _size->y});
    graphics.endFill();
    _painted = true;
}

Graphics& ScrollingBitmapRenderer::fill() const
{
    // Needs a display object, which setBitmapData and onFrame check for before they get here.
    return _displayObject.as<Sprite>()->graphics();
}

} // namespace dve
