/*
 * Shows one bitmap through a view from the texture cache. A new bitmap, or being added, leads to a
 * build, which asks acquireTexture for a view only if there is no image yet or the data has
 * changed.
 */
#include "gpu2D/renderers/BitmapRendererG2D.h"

#include "gpu2D/ResourceTextureManagerG2D.h"

namespace dve {

void BitmapRendererG2D::describe(ClassBuilder<BitmapRendererG2D>& type)
{
    type.named("com.dorvik.gpu2D.BitmapRendererG2D").extends<BitmapRenderer>();
}

void BitmapRendererG2D::setBitmapData(Ref<BitmapData> data)
{
    if (data == bitmapData())
        return;
    // Raised and not assigned, so a change that no build has shown yet is not forgotten.
    _imageDataDirty |= data != originalBitmapData;
    originalBitmapData = data;
    bitmap->setBitmapData(std::move(data));
    _transformDirty = true;
    buildG2DObject();
}

void BitmapRendererG2D::setSmoothing(bool smoothing)
{
    BitmapRenderer::setSmoothing(smoothing);
    if (GpuImage* image = gpuImage())
        image->smoothing = smoothing;
}

void BitmapRendererG2D::onAdd()
{
    BitmapRenderer::onAdd();
    buildG2DObject();
}

bool BitmapRendererG2D::createG2DObject()
{
    // The exchange stands first, so the flag is lowered even when there is no object yet.
    if (std::exchange(_imageDataDirty, false) || !gpuObject)
        showTexture(acquireTexture());
    setSmoothing(_smoothing);
    return true;
}

Ref<Texture> BitmapRendererG2D::acquireTexture()
{
    return ResourceTextureManagerG2D::getTextureForBitmapData(originalBitmapData);
}

} // namespace dve
