/*
 * Turns a clip into a GPU image by asking the texture cache first and rasterising only on a miss.
 * A repaint drops the kept bitmap, marks the image data dirty and runs a build, which reaches
 * createG2DObject and from there acquireTexture.
 */
#include "gpu2D/clips/ClipSpriteRendererG2D.h"

#include "foundation/Scope.h"
#include "gpu2D/ResourceTextureManagerG2D.h"

namespace dve {

void ClipSpriteRendererG2D::describe(ClassBuilder<ClipSpriteRendererG2D>& type)
{
    type.named("com.dorvik.gpu2D.ClipSpriteRendererG2D").extends<ClipSpriteRenderer>();
}

void ClipSpriteRendererG2D::setBitmapData(Ref<BitmapData> data)
{
    if (data == bitmapData())
        return;
    keepBitmap(std::move(data));
    buildG2DObject();
}

void ClipSpriteRendererG2D::keepBitmap(Ref<BitmapData> data)
{
    originalBitmapData = data;
    bitmap->setBitmapData(std::move(data));
    _imageDataDirty = true;
}

void ClipSpriteRendererG2D::setSmoothing(bool smoothing)
{
    ClipSpriteRenderer::setSmoothing(smoothing);
    if (GpuImage* image = gpuImage())
        image->smoothing = smoothing;
}

bool ClipSpriteRendererG2D::pointOccupied(Point worldPoint, const ObjectType* mask)
{
    return gpuObject && _scene && ClipSpriteRenderer::pointOccupied(worldPoint, mask);
}

void ClipSpriteRendererG2D::paintClipToBitmap()
{
    keepBitmap(nullptr);
    // A build pulls the size and the scale, which leads back here; with NaN it would never stop doing so.
    if (_building) {
        createG2DObject();
        return;
    }
    const ScopedValue building(_building, true);
    buildG2DObject();
}

bool ClipSpriteRendererG2D::createG2DObject()
{
    if (!vclipResource())
        return false;
    if (_imageDataDirty || !gpuObject)
        showTexture(acquireTexture());
    // Lowered once the texture is there, since acquireTexture may call keepBitmap, which raises
    // it.
    _imageDataDirty = false;
    setSmoothing(_smoothing);
    return true;
}

Ref<Texture> ClipSpriteRendererG2D::acquireTexture()
{
    const std::string key = getTextureCacheKey();
    // A bitmap given to setBitmapData loses to a cached texture here. An empty key finds nothing,
    // as no texture is stored under one.
    if (auto cached = ResourceTextureManagerG2D::getTextureByKey(key))
        return cached;
    if (!originalBitmapData)
        keepBitmap(rasterize());
    return ResourceTextureManagerG2D::getTextureForBitmapData(originalBitmapData, key);
}

std::string ClipSpriteRendererG2D::getTextureCacheKey() const
{
    if (instanceKey().empty())
        return {};
    // Size and scale are part of the key, so a clip at scale 1 and at scale 2 has two textures. An
    // unset size counts as Point().
    return fmt::format("{}:{}:{}", instanceKey(), _size.value_or(Point()).toString(), _scale.toString());
}

} // namespace dve
