#pragma once

#include "platform/display/DisplayObject.h"

namespace dve {

/// A display object that owns children; later children are drawn in front of earlier ones.
class DisplayObjectContainer : public DisplayObject {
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

protected:
    void broadcast(Name type) override;

private:
    std::vector<Ref<DisplayObject>> _children;
};

} // namespace dve
