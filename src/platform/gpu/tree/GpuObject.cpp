/*
 * Composes transforms along the parent chain for bounds and global positions, and folds the
 * object's own state into its parent's for drawing. Subclasses supply the local bounds and the
 * quads.
 */
#include "platform/gpu/tree/GpuObject.h"

#include "platform/gpu/tree/GpuContainer.h"

namespace dve {

void GpuObject::describe(ClassBuilder<GpuObject>& type)
{
    type.named("GpuObject")
        .field("name", &GpuObject::name)
        .field("alpha", &GpuObject::alpha)
        .field("visible", &GpuObject::visible)
        .field("touchable", &GpuObject::touchable);
}

void GpuObject::removeFromParent()
{
    if (GpuContainer* container = parent())
        container->removeChild(this);
}

Rectangle GpuObject::getBounds(const GpuObject* space) const
{
    // Going up to an ancestor needs no inverse, so it is exact, and holds for one that is scaled to nothing.
    Matrix matrix;
    const GpuObject* object = this;
    for (; object && object != space; object = object->parent())
        matrix.concat(object->transform);
    // The walk ended at the root without meeting the space, so the matrix is global here. A null
    // space equals the null that ends the walk and skips this.
    if (object != space)
        matrix.concat(space->toGlobal().inverted());
    return boundsThrough(matrix);
}

void GpuObject::draw(QuadBatch& batch, const DrawState& inherited) const
{
    // Alpha above 1 counts as 1: 1.5 under an inherited 0.5 draws at 0.5.
    if (visible && alpha > 0)
        drawContent(batch, {transform.then(inherited.transform), std::min(alpha, 1.0) * inherited.alpha,
                            blendMode == GpuBlendMode::Normal ? inherited.blendMode : blendMode});
}

void GpuObject::collectHits(Point local, std::vector<GpuObject*>& hits)
{
    if (hitTest(local))
        hits.push_back(this);
}

Matrix GpuObject::toGlobal() const
{
    const GpuObject* container = parent();
    return container ? transform.then(container->toGlobal()) : transform;
}

} // namespace dve
