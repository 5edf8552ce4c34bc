/*
 * Draws the chosen figures as vectors with the inherited drawShape, copies them into a BitmapData
 * and shows that through one Bitmap, which is kept while its pixels are replaced. A changed
 * property sets _shapeDirty, and the inherited onFrame then calls redraw. Removal disposes the
 * pixels, and the inherited onAdd draws them again.
 */
#include "rendering2D/shapes/BitmapShapeRenderer.h"

#include "rendering2D/WholePixels.h"

namespace dve {

void BitmapShapeRenderer::describe(ClassBuilder<BitmapShapeRenderer>& type)
{
    using Self = BitmapShapeRenderer;
    type.named("com.dorvik.rendering2D.BitmapShapeRenderer")
        .extends<SimpleShapeRenderer>()
        .implements<ICopyPixelsRenderer>()
        .property("smoothing", &Self::smoothing, &Self::setSmoothing)
        .editorIgnore()
        .property("bitmapShape", &Self::bitmapShape);
}

BitmapShapeRenderer::BitmapShapeRenderer()
{
    setLineSize(0);
    setLineAlpha(0);
    _size = Point{100, 100};
}

bool BitmapShapeRenderer::pointOccupied(Point worldPoint, const ObjectType*)
{
    return raster() && _scene && raster()->hitTest(transformWorldToObject(worldPoint));
}

void BitmapShapeRenderer::setSize(std::optional<Point> size)
{
    // Has to compare before the base class stores the new size. A size of 200 by 50 gives a radius
    // of sqrt(10000) / 2 = 50.
    _shapeDirty |= size != _size;
    SimpleShapeRenderer::setSize(size);
    if (_shapeDirty && size)
        setRadius(std::sqrt(size->x * size->y) / 2);
}

void BitmapShapeRenderer::setBlendMode(Name mode)
{
    SimpleShapeRenderer::setBlendMode(mode);
    if (_bitmap)
        _bitmap->setBlendMode(_blendMode);
}

void BitmapShapeRenderer::setSmoothing(bool smoothing)
{
    _smoothing = smoothing;
    if (_bitmap)
        _bitmap->setSmoothing(smoothing);
}

void BitmapShapeRenderer::redraw()
{
    // Leaves _shapeDirty set, so onFrame tries again until there is something to draw.
    if (!isDrawable())
        return disposeRaster();
    rasterize();
    if (_displayObject != _bitmap)
        setDisplayObject(_bitmap);
    _shapeDirty = false;
}

bool BitmapShapeRenderer::isDrawable() const
{
    return _size && _size->x != 0 && _size->y != 0 && (isSquare() || isCircle());
}

void BitmapShapeRenderer::rasterize()
{
    disposeRaster();
    const double center = wholePixels(radius());
    // The pixels start at 0, so the circle is moved right and down by its radius. Centred on the
    // origin, it would lose all but a quarter.
    drawShape({0, 0, _size->x, _size->y}, {center, center});
    if (!_bitmap) {
        _bitmap = makeRef<Bitmap>(nullptr, PixelSnapping::Auto, _smoothing);
        _bitmap->setBlendMode(_blendMode);
    }

    const Point extent = wholePixels(_shape->contentBounds().size());
    if (_size->x < 0 || _size->y < 0 || !BitmapData::isValidSize(extent.x, extent.y))
        return;
    const auto pixels = makeRef<BitmapData>(toInt32(extent.x), toInt32(extent.y), true, 0);
    pixels->draw(*_shape);
    _bitmap->setBitmapData(pixels);
}

void BitmapShapeRenderer::disposeRaster()
{
    if (!raster())
        return;
    // Must come before the bitmap lets go of the data, as raster() reads it from there.
    raster()->dispose();
    _bitmap->setBitmapData(nullptr);
}

void BitmapShapeRenderer::onRemove()
{
    disposeRaster();
    SimpleShapeRenderer::onRemove();
}

} // namespace dve
