#pragma once

#include "platform/display/InteractiveObject.h"

namespace dve {

/// A display object that owns children; later children are drawn in front of earlier ones.
class DisplayObjectContainer : public InteractiveObject {
    DVE_CLASS(DisplayObjectContainer)

public:
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Null when the index is out of range.
    DisplayObject* getChildAt(int index) const;
    /// -1 for an object that is no child.
    int getChildIndex(const DisplayObject* child) const;
    /// Whether the object is this one or a descendant.
    bool contains(const DisplayObject* object) const;

    /// Puts the child in front, taking it from its former parent.
    void addChild(Ref<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }
    /// The index is brought into range.
    void addChildAt(Ref<DisplayObject> child, int index);
    /// Does nothing for an object that is no child.
    void removeChild(Ref<DisplayObject> child);
    void removeChildren();
    /// Moves a child, to an index that is brought into range; does nothing for an object that is no child.
    void setChildIndex(Ref<DisplayObject> child, int index);

    /// The visible descendants whose own content covers a point of the stage, from back to front.
    std::vector<Ref<DisplayObject>> getObjectsUnderPoint(Point stagePoint) const;

    std::span<const Ref<DisplayObject>> childObjects() const final { return _children; }

protected:
    void broadcast(Name type) override;

private:
    std::vector<Ref<DisplayObject>> _children;
};

} // namespace dve
