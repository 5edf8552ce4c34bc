/*
 * Keeps the list of children and their parent pointers in step, and passes drawing, bounds and hit
 * tests down the tree. Points are converted into each child's space on the way down, whereas for
 * bounds the matrices are combined.
 */
#include "platform/gpu/tree/GpuContainer.h"

#include <ranges>

namespace dve {

namespace {

Point intoChild(const GpuObject& child, Point point)
{
    return child.transform.inverted().transformPoint(point);
}

} // namespace

void GpuContainer::describe(ClassBuilder<GpuContainer>& type)
{
    type.named("GpuContainer").extends<GpuObject>().property("numChildren", &GpuContainer::numChildren);
}

// Climbs from the object through its parents, so the cost depends on depth and not on the size of
// the tree. Null ends the climb with false.
bool GpuContainer::contains(const GpuObject* object) const
{
    return object && (object == this || contains(object->parent()));
}

void GpuContainer::addChildAt(Ref<GpuObject> child, int index)
{
    const auto container = child.as<GpuContainer>();
    if (!child || (container && container->contains(this)))
        throw Error("A GPU object must exist, and cannot be its own ancestor.");

    // Detaching comes before the index is clamped, so the index counts places without the child:
    // moving A to 2 in A, B, C gives B, C, A.
    child->removeFromParent();
    child->_parent = this;
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void GpuContainer::setChildIndex(const GpuObject* child, int index)
{
    if (!child || child->parent() != this)
        return;
    const auto target = _children.begin() + std::clamp(index, 0, numChildren() - 1);
    // Looks from the target onwards first. Moving D to 1 in A, B, C, D gives A, D, B, C; moving A
    // to 2 takes the other branch and gives B, C, A, D.
    if (const auto later = std::find(target, _children.end(), child); later != _children.end()) {
        std::rotate(target, later, later + 1);
    } else {
        const auto earlier = std::find(_children.begin(), target, child);
        std::rotate(earlier, earlier + 1, target + 1);
    }
}

void GpuContainer::removeChild(GpuObject* child)
{
    if (!child || child->parent() != this)
        return;
    // Must precede the erasure, which may release the last reference to the child.
    child->_parent = nullptr;
    _children.erase(std::find(_children.begin(), _children.end(), child));
}

void GpuContainer::removeChildren()
{
    // The container is already empty while the loop runs, and the old list keeps the children
    // alive until it ends.
    for (const auto& child : std::exchange(_children, {}))
        child->_parent = nullptr;
}

std::vector<GpuObject*> GpuContainer::getObjectsUnderPoint(Point global)
{
    std::vector<GpuObject*> hits;
    collectHits(globalToLocal(global), hits);
    return hits;
}

GpuObject* GpuContainer::hitTest(Point local)
{
    // Goes from front to back, so the first hit is the one seen on top.
    for (const auto& child : _children | std::views::reverse)
        if (GpuObject* hit = child->hitTest(intoChild(*child, local)))
            return hit;
    return nullptr;
}

void GpuContainer::drawContent(QuadBatch& batch, const DrawState& state) const
{
    for (const auto& child : _children)
        child->draw(batch, state);
}

Rectangle GpuContainer::boundsThrough(const Matrix& matrix) const
{
    Rectangle bounds{matrix.tx, matrix.ty, 0, 0};
    // Each child is measured through the combined matrix, which avoids boxing a box again at every
    // level. Without children, an empty rectangle at the container's origin remains.
    for (const auto& child : _children)
        bounds = bounds.united(child->boundsThrough(child->transform.then(matrix)));
    return bounds;
}

void GpuContainer::collectHits(Point local, std::vector<GpuObject*>& hits)
{
    for (const auto& child : _children)
        child->collectHits(intoChild(*child, local), hits);
}

} // namespace dve
