/*
 * Resizes by repainting: the display object's matrix carries only pivot, rotation and position,
 * while size times scale goes to the Scale9Bitmap as a size in pixels. A new region or image marks
 * the transform dirty, so that this size is handed over again.
 */
#include "rendering2D/nineSlice/Scale9SpriteRenderer.h"

namespace dve {

void Scale9SpriteRenderer::describe(ClassBuilder<Scale9SpriteRenderer>& type)
{
    using Self = Scale9SpriteRenderer;
    type.named("com.dorvik.rendering2D.Scale9SpriteRenderer")
        .extends<SpriteRenderer>()
        .property("scale9Region", &Self::scale9Region, &Self::setScale9Region)
        .property("originalScalableBitmapData", &Self::originalScalableBitmapData);
}

void Scale9SpriteRenderer::setScale9Region(std::optional<Rectangle> region)
{
    _scale9Region = region;
    _imageDataDirty = true;
}

void Scale9SpriteRenderer::setScale(Point scale)
{
    const auto positive = [](double factor) { return factor < 0 ? 0.1 : factor; };
    SpriteRenderer::setScale({positive(scale.x), positive(scale.y)});
}

void Scale9SpriteRenderer::setBitmapData(Ref<BitmapData> data)
{
    // Must precede the base call, because the sprite made for the first image takes whatever
    // `bitmap` is then as its child.
    if (!_slices && data)
        bitmap = _slices = makeRef<Scale9Bitmap>(data, PixelSnapping::Auto, _smoothing);
    SpriteRenderer::setBitmapData(std::move(data));
    applyRegion();
}

void Scale9SpriteRenderer::applyRegion()
{
    // The region outlives an image too small for it: Scale9Bitmap drops its grid, but the next
    // image is offered the region again.
    if (_slices && _scale9Region)
        _slices->setScale9Grid(_scale9Region);
    _imageDataDirty = false;
    _transformDirty = true;
}

void Scale9SpriteRenderer::onFrame(double deltaTime)
{
    // Goes first, as it raises the dirty flag that leads to a new transform in the same frame.
    if (_imageDataDirty)
        applyRegion();
    SpriteRenderer::onFrame(deltaTime);
}

void Scale9SpriteRenderer::applyTransform()
{
    SpriteRenderer::applyTransform();
    // A size of 100 by 40 at a scale of 2 by 1 asks for 200 by 40.
    if (_slices && _size)
        _slices->setSize(_size->x * _scale.x, _size->y * _scale.y);
}

// Without a grid the bitmap is scaled inside the sprite, which the renderer's transform does not know of.

bool Scale9SpriteRenderer::isPixelPathActive(const Matrix& matrix) const
{
    return SpriteRenderer::isPixelPathActive(bitmap->matrix().then(matrix));
}

bool Scale9SpriteRenderer::pointOccupied(Point worldPoint, const ObjectType*)
{
    // The sprite's space is not yet the bitmap's: parentToLocal also undoes the scaling that a
    // bitmap without a grid carries.
    return bitmapData() && _scene &&
           bitmapData()->hitTest(bitmap->parentToLocal(transformWorldToObject(worldPoint)));
}

} // namespace dve
