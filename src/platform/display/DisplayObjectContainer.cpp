/*
 * Maintains the ordered list of children together with each child's link to its parent. Insertions
 * and moves all go through addChildAt, and removals through removeChild, which change the list and
 * the link before they dispatch stage events. Listeners therefore see the finished tree, and may
 * change it again.
 */
#include "platform/display/DisplayObjectContainer.h"

namespace dve {

namespace {

void collectUnderPoint(const DisplayObject& parent, Point point, std::vector<Ref<DisplayObject>>& found)
{
    // The point is in the parent's space and is converted at each level. An object is added before
    // its own children, which gives the order from back to front.
    for (const auto& child : parent.childObjects()) {
        if (!child->visible())
            continue;
        const Point local = child->parentToLocal(point);
        if (child->contentCovers(local))
            found.push_back(child);
        collectUnderPoint(*child, local, found);
    }
}

} // namespace

void DisplayObjectContainer::describe(ClassBuilder<DisplayObjectContainer>& type)
{
    type.named("DisplayObjectContainer")
        .extends<InteractiveObject>()
        .property("numChildren", &DisplayObjectContainer::numChildren);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const
{
    return index >= 0 && index < numChildren() ? _children[index].get() : nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    const auto found = std::find(_children.begin(), _children.end(), child);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const
{
    while (object && object != this)
        object = object->parent();
    return object != nullptr;
}

void DisplayObjectContainer::addChildAt(Ref<DisplayObject> child, int index)
{
    const auto container = child.as<DisplayObjectContainer>();
    // A container contains itself, so this also refuses adding it to itself. Nothing has changed
    // yet when it throws.
    if (!child || (container && container->contains(this)))
        throw Error("A child must exist, and cannot be its own ancestor.");

    // A child that is already here only moves, without any events.
    const bool isNew = child->parent() != this;
    if (isNew)
        child->removeFromParent();
    else
        std::erase(_children, child);
    // The index counts after the removal: moving A to 2 in A B C first leaves B C and then gives B
    // C A. The clamp also absorbs the old count that addChild passes.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    if (isNew && stage())
        child->broadcast(Event::ADDED_TO_STAGE);
}

void DisplayObjectContainer::removeChild(Ref<DisplayObject> child)
{
    if (!child || child->parent() != this)
        return;
    // The parameter holds its own reference, so the child outlives its removal from the list.
    std::erase(_children, child);
    child->_parent = nullptr;
    if (stage())
        child->broadcast(Event::REMOVED_FROM_STAGE);
}

void DisplayObjectContainer::removeChildren()
{
    // The list is read anew each time, so children added by a listener meanwhile go too.
    while (!_children.empty())
        removeChild(_children.back());
}

void DisplayObjectContainer::setChildIndex(Ref<DisplayObject> child, int index)
{
    if (child && child->parent() == this)
        addChildAt(std::move(child), index);
}

std::vector<Ref<DisplayObject>> DisplayObjectContainer::getObjectsUnderPoint(Point stagePoint) const
{
    std::vector<Ref<DisplayObject>> found;
    collectUnderPoint(*this, globalToLocal(stagePoint), found);
    return found;
}

void DisplayObjectContainer::broadcast(Name type)
{
    // Children that a listener adds get their own event.
    const std::vector<Ref<DisplayObject>> children = _children;
    // The object's own listeners run before its children's. The copied list keeps the loop valid
    // if they remove children.
    InteractiveObject::broadcast(type);
    for (const auto& child : children)
        child->broadcast(type);
}

} // namespace dve
