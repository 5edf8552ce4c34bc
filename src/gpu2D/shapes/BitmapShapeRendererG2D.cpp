/*
 * Draws the shape into a raster and shows that as a texture. `redraw` draws anew only if the shape
 * is dirty or has no raster yet, and stores the key of the settings it drew with;
 * `createG2DObject` then fetches the texture under that key, once for each new raster.
 */
#include "gpu2D/shapes/BitmapShapeRendererG2D.h"

#include "gpu2D/ResourceTextureManagerG2D.h"

namespace dve {

void BitmapShapeRendererG2D::describe(ClassBuilder<BitmapShapeRendererG2D>& type)
{
    type.named("com.dorvik.gpu2D.BitmapShapeRendererG2D").extends<BitmapShapeRenderer>();
}

bool BitmapShapeRendererG2D::pointOccupied(Point worldPoint, const ObjectType* mask)
{
    return gpuObject && DisplayObjectRendererG2D::pointOccupied(worldPoint, mask);
}

void BitmapShapeRendererG2D::redraw()
{
    if (!isRegistered() || !isDrawable())
        return;
    if (_shapeDirty || !raster()) {
        rasterize();
        _rasterKey = textureCacheKey();
        _isRasterNew = true;
    }
    buildG2DObject();
    _shapeDirty = false;
}

void BitmapShapeRendererG2D::setSmoothing(bool smoothing)
{
    BitmapShapeRenderer::setSmoothing(smoothing);
    if (GpuImage* image = gpuImage())
        image->smoothing = smoothing;
}

bool BitmapShapeRendererG2D::createG2DObject()
{
    // Reading the flag also clears it, so a rebuild without a new raster keeps the texture it has.
    if (std::exchange(_isRasterNew, false))
        showTexture(ResourceTextureManagerG2D::getTextureForBitmapData(raster(), _rasterKey));
    // `setSmoothing` reaches an image only while there is one, so the setting is applied again
    // here.
    setSmoothing(_smoothing);
    return raster() != nullptr;
}

std::string BitmapShapeRendererG2D::textureCacheKey() const
{
    const Point size = _size.value_or(Point());
    // Equal keys mean a shared texture, so whatever changes the picture must be part of the key.
    // An unset size counts as (0, 0).
    return fmt::format("{}:{}:{}:{}:{}:{}:{}:{}:_{},{}_", isSquare(), isCircle(), radius(), fillColor(),
                       fillAlpha(), lineColor(), lineSize(), lineAlpha(), size.x, size.y);
}

} // namespace dve
