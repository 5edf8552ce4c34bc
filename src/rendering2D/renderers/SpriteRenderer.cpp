/*
 * Ties the image to the component's time in its entity: being added loads the file, being removed
 * drops it.
 */
#include "rendering2D/renderers/SpriteRenderer.h"

namespace dve {

void SpriteRenderer::describe(ClassBuilder<SpriteRenderer>& type)
{
    describeImageFile(type.named("com.dorvik.rendering2D.SpriteRenderer").extends<BitmapRenderer>());
}

void SpriteRenderer::onAdd()
{
    BitmapRenderer::onAdd();
    acquireImage();
}

void SpriteRenderer::onRemove()
{
    releaseImage();
    BitmapRenderer::onRemove();
}

} // namespace dve
