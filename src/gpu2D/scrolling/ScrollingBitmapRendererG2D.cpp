/*
 * Scrolls by moving the texture coordinates of one quad instead of the quad itself. The first
 * build that finds a texture fixes how often that repeats; from then on `onFrame` adds up an
 * offset in pixels, and `offsetTexture` turns it into coordinates in which 1 is a whole texture.
 */
#include "gpu2D/scrolling/ScrollingBitmapRendererG2D.h"

#include "engine/DVE.h"
#include "gpu2D/ResourceTextureManagerG2D.h"

namespace dve {

namespace {

double repeatCount(double length, double textureLength)
{
    // A length of 260 over a texture of 100 gives 2.6, so 3 repetitions, slightly squeezed; 30
    // over 100 would round to 0 and is raised to 1.
    return std::max(1.0, roundHalfUp(length / textureLength));
}

} // namespace

void ScrollingBitmapRendererG2D::describe(ClassBuilder<ScrollingBitmapRendererG2D>& type)
{
    describeScrolling(type.named("com.dorvik.gpu2D.ScrollingBitmapRendererG2D").extends<SpriteRendererG2D>())
        .method("offsetTexture", &ScrollingBitmapRendererG2D::offsetTexture);
}

void ScrollingBitmapRendererG2D::onFrame(double deltaTime)
{
    SpriteRendererG2D::onFrame(deltaTime);
    // Subtracted, because sampling further left moves the picture right: a speed of 60 and a
    // `deltaTime` of 0.5 take the offset from 0 to -30.
    _scratchPoint -= *scrollSpeed * deltaTime;
    offsetTexture(_scratchPoint.x, _scratchPoint.y);
}

void ScrollingBitmapRendererG2D::offsetTexture(double x, double y)
{
    GpuImage* image = gpuImage();
    if (!image || !image->texture || (DVE::IN_EDITOR && !_initialDraw))
        return;
    const Point size = image->texture->size();
    // Whole repetitions make no difference to the picture, so only the fraction is kept: on a
    // width of 100, x = 250 gives 0.5 and x = -30 gives -0.3, as `fmod` keeps the sign.
    sampleFrom(*image, {std::fmod(x / size.x, 1), std::fmod(y / size.y, 1)});
    _initialDraw = false;
}

bool ScrollingBitmapRendererG2D::createG2DObject()
{
    if (!resource() || !isRegistered() || !_size || _size->x == 0 || _size->y == 0)
        return false;
    SpriteRendererG2D::createG2DObject();
    GpuImage* image = gpuImage();
    if (!image || !image->texture)
        return false;
    if (!_repeats)
        _repeats = {repeatCount(_size->x, image->texture->width()),
                    repeatCount(_size->y, image->texture->height())};
    sampleFrom(*image, {});
    return true;
}

Ref<Texture> ScrollingBitmapRendererG2D::acquireTexture()
{
    return ResourceTextureManagerG2D::getTextureForResource(resource(), true);
}

void ScrollingBitmapRendererG2D::sampleFrom(GpuImage& image, Point corner) const
{
    const Point repeats = _repeats.value_or(Point{1, 1});
    // The order is top left, top right, bottom left, bottom right.
    image.textureCoordinates = {corner, corner + Point{repeats.x, 0}, corner + Point{0, repeats.y},
                                corner + repeats};
}

} // namespace dve
