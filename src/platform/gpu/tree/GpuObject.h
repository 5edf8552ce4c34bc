#pragma once

#include "foundation/reflection/Reflection.h"
#include "platform/gpu/QuadBatch.h"

namespace dve {

class GpuContainer;

/// A node of the tree that the GPU kit draws. "Global" is the space of the topmost ancestor, which for a
/// shown object is the kit's stage.
class GpuObject : public Object {
    DVE_CLASS(GpuObject)

public:
    GpuContainer* parent() const { return _parent.get(); }
    void removeFromParent();

    /// In the object's own space.
    virtual Rectangle localBounds() const = 0;
    /// In the space of another object, or in global space for null.
    Rectangle getBounds(const GpuObject* space) const;
    Point localToGlobal(Point local) const { return toGlobal().transformPoint(local); }
    /// Not finite when the object is scaled to nothing.
    Point globalToLocal(Point global) const { return toGlobal().inverted().transformPoint(global); }

    /// The frontmost picture whose rectangle holds the point, or null. Alpha, visibility and `touchable` play
    /// no part.
    virtual GpuObject* hitTest(Point local) { return localBounds().contains(local) ? this : nullptr; }

    /// Adds the object's quads, given the state of its parent.
    void draw(QuadBatch& batch, const DrawState& inherited) const;

    std::string name;
    /// From the object's own space to its parent's.
    Matrix transform;
    double alpha = 1;
    /// Normal stands for the parent's mode.
    GpuBlendMode blendMode = GpuBlendMode::Normal;
    bool visible = true;
    /// For the object's owner to read: the kit reports touches for its stage as a whole.
    bool touchable = true;

protected:
    friend class GpuContainer;

    virtual void drawContent(QuadBatch& batch, const DrawState& state) const = 0;
    virtual Rectangle boundsThrough(const Matrix& matrix) const
    {
        return matrix.transformBounds(localBounds());
    }
    virtual void collectHits(Point local, std::vector<GpuObject*>& hits);

private:
    Matrix toGlobal() const;

    Weak<GpuContainer> _parent;
};

} // namespace dve
