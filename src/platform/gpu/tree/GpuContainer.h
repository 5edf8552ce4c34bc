#pragma once

#include "platform/gpu/tree/GpuObject.h"

namespace dve {

/// A GPU object that owns children; later children are drawn in front of earlier ones.
class GpuContainer : public GpuObject {
    DVE_CLASS(GpuContainer)

public:
    const std::vector<Ref<GpuObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Whether the object is this one or a descendant.
    bool contains(const GpuObject* object) const;

    /// Puts the child in front, taking it from its former parent.
    void addChild(Ref<GpuObject> child) { addChildAt(std::move(child), numChildren()); }
    /// The index is brought into range.
    void addChildAt(Ref<GpuObject> child, int index);
    /// Moves a child, in a time that grows with the distance from `index` up to where it is. Does nothing for
    /// an object that is no child.
    void setChildIndex(const GpuObject* child, int index);
    /// Does nothing for an object that is no child.
    void removeChild(GpuObject* child);
    void removeChildren();

    /// Every picture that `hitTest` could find at the point, back to front.
    std::vector<GpuObject*> getObjectsUnderPoint(Point global);

    Rectangle localBounds() const override { return boundsThrough({}); }
    GpuObject* hitTest(Point local) override;

protected:
    void drawContent(QuadBatch& batch, const DrawState& state) const override;
    Rectangle boundsThrough(const Matrix& matrix) const override;
    void collectHits(Point local, std::vector<GpuObject*>& hits) override;

private:
    std::vector<Ref<GpuObject>> _children;
};

} // namespace dve
