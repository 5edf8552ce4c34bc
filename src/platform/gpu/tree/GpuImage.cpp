/*
 * Draws a texture as a single quad, or nothing when the texture is null.
 */
#include "platform/gpu/tree/GpuImage.h"

namespace dve {

void GpuImage::describe(ClassBuilder<GpuImage>& type)
{
    type.named("GpuImage")
        .extends<GpuObject>()
        .field("texture", &GpuImage::texture)
        .field("smoothing", &GpuImage::smoothing);
}

Rectangle GpuImage::localBounds() const
{
    // This is the untrimmed size, whereas `drawContent` covers only the texture's content, so
    // trimmed margins count towards the bounds but draw nothing.
    return texture ? Rectangle{0, 0, texture->width(), texture->height()} : Rectangle();
}

void GpuImage::drawContent(QuadBatch& batch, const DrawState& state) const
{
    if (texture)
        batch.add(state, texture->source(),
                  {.place = texture->content(),
                   .toSource = texture->toSource(),
                   .coordinates = &textureCoordinates,
                   .smoothing = smoothing});
}

} // namespace dve
