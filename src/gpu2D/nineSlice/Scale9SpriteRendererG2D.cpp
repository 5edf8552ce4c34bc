/*
 * Shows a file's texture as nine slices, and falls back to the plain image of the base class when
 * there is no resource. A changed region only raises the dirty flag, and the next frame rebuilds.
 * Scaling goes into the size of the slices and not into the matrix, so that the borders are not
 * stretched.
 */
#include "gpu2D/nineSlice/Scale9SpriteRendererG2D.h"

namespace dve {

void Scale9SpriteRendererG2D::describe(ClassBuilder<Scale9SpriteRendererG2D>& type)
{
    using Self = Scale9SpriteRendererG2D;
    type.named("com.dorvik.gpu2D.Scale9SpriteRendererG2D")
        .extends<SpriteRendererG2D>()
        .property("scale9Region", &Self::scale9Region, &Self::setScale9Region);
}

void Scale9SpriteRendererG2D::setSmoothing(bool smoothing)
{
    SpriteRendererG2D::setSmoothing(smoothing);
    if (GpuNineSlice* image = slices())
        image->smoothing = smoothing;
}

void Scale9SpriteRendererG2D::onFrame(double deltaTime)
{
    SpriteRendererG2D::onFrame(deltaTime);
    if (_imageDataDirty)
        buildG2DObject();
}

void Scale9SpriteRendererG2D::onRemove()
{
    // Comes first, because the base class disposes only the texture of a plain image.
    dropSlices();
    SpriteRendererG2D::onRemove();
}

void Scale9SpriteRendererG2D::onFileNameCleared()
{
    dropSlices();
    SpriteRendererG2D::onFileNameCleared();
}

bool Scale9SpriteRendererG2D::createG2DObject()
{
    if (!resource())
        return SpriteRendererG2D::createG2DObject();
    // If no texture comes, whatever is shown now stays.
    if (std::exchange(_imageDataDirty, false) || !gpuObject)
        if (Ref<Texture> texture = acquireTexture())
            showSlices(std::move(texture));
    setSmoothing(_smoothing);
    return true;
}

void Scale9SpriteRendererG2D::showSlices(Ref<Texture> texture)
{
    if (GpuNineSlice* image = slices()) {
        std::exchange(image->texture, std::move(texture))->dispose();
        image->middle = _scale9Region;
    } else {
        dropG2DObject();
        gpuObject = makeRef<GpuNineSlice>(std::move(texture), _scale9Region);
    }
}

void Scale9SpriteRendererG2D::dropSlices()
{
    if (const GpuNineSlice* image = slices()) {
        image->texture->dispose();
        dropG2DObject();
    }
}

Matrix Scale9SpriteRendererG2D::computeTransform() const
{
    // Slices get their scale in applyTransform, so a factor here would count twice.
    const Point stretch = slices() ? Point{1, 1} : combinedScale();
    return Matrix{.a = stretch.x, .d = stretch.y}.then(placement(_registrationPoint));
}

void Scale9SpriteRendererG2D::applyTransform()
{
    SpriteRendererG2D::applyTransform();
    // A size of 100 by 40 at scale 2 by 1 gives 200 by 40.
    if (GpuNineSlice* image = slices(); image && _size)
        image->size = {_size->x * _scale.x, _size->y * _scale.y};
}

} // namespace dve
