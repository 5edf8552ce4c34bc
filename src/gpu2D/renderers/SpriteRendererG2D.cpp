/*
 * Ties an image file's loading to the GPU image: adding the renderer acquires the file, its
 * arrival marks the picture as changed and rebuilds, and removal releases it before the base's own
 * removal runs.
 */
#include "gpu2D/renderers/SpriteRendererG2D.h"

#include "gpu2D/ResourceTextureManagerG2D.h"

namespace dve {

void SpriteRendererG2D::describe(ClassBuilder<SpriteRendererG2D>& type)
{
    describeImageFile(type.named("com.dorvik.gpu2D.SpriteRendererG2D").extends<BitmapRendererG2D>());
}

SpriteRendererG2D::SpriteRendererG2D() : ImageFileSource(static_cast<IEntityComponent&>(*this))
{
    _smoothing = false;
}

void SpriteRendererG2D::onAdd()
{
    BitmapRendererG2D::onAdd();
    acquireImage();
}

void SpriteRendererG2D::onRemove()
{
    releaseImage();
    BitmapRendererG2D::onRemove();
}

Ref<Texture> SpriteRendererG2D::acquireTexture()
{
    // A resource takes precedence over a bitmap that was given directly.
    return resource() ? ResourceTextureManagerG2D::getTextureForResource(resource())
                      : BitmapRendererG2D::acquireTexture();
}

void SpriteRendererG2D::onImageLoaded()
{
    _imageDataDirty = true;
    buildG2DObject();
}

void SpriteRendererG2D::onFileNameCleared()
{
    _failed = true;
    showTexture(nullptr);
}

} // namespace dve
