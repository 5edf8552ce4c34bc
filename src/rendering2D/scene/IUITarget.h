#pragma once

#include "foundation/Ref.h"

namespace dve {

/// A view, which shows the roots of scenes. Every view is a display object, and so has a name and dispatches
/// events.
///
/// The objects are those of the view's own kind of tree: the display list's, or the GPU kit's.
class IUITarget {
    DVE_INTERFACE(IUITarget, "com.dorvik.rendering2D.ui.IUITarget")

public:
    /// In front of what the view shows already.
    virtual void addDisplayObject(const Ref<Object>& object) = 0;
    virtual void clearDisplayObjects() = 0;
    virtual void removeDisplayObject(const Ref<Object>& object) = 0;
    /// An object whose position does not exist yet waits until later calls of this have made room for it.
    virtual void setDisplayObjectIndex(const Ref<Object>& object, int position) = 0;
    /// -1 for an object that the view does not show.
    virtual int getDisplayObjectIndex(const Object* object) const = 0;

    virtual void setSize(double width, double height) = 0;
    virtual double width() const = 0;
    virtual void setWidth(double width) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double height) = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
};

} // namespace dve
