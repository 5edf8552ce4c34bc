#pragma once

#include "foundation/events/EventDispatcher.h"
#include "platform/display/DrawOptions.h"
#include "platform/display/ShadowFilter.h"

#include <span>

namespace dve {

class DisplayObjectContainer;
class Stage;
struct Canvas;

/// A node of the display list. It dispatches `Event::ADDED_TO_STAGE` and `REMOVED_FROM_STAGE`.
class DisplayObject : public EventDispatcher {
    DVE_CLASS(DisplayObject)

public:
    /// Differs from an earlier one of the same object whenever its content or filters look different.
    struct Revision {
        std::uint64_t own = 0;
        std::uint64_t sources = 0;

        bool operator==(const Revision&) const = default;
    };

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    DisplayObjectContainer* parent() const { return _parent.get(); }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    void removeFromParent();

    /// From the object's space to its parent's. Position, scale and rotation are views of it.
    const Matrix& matrix() const { return _matrix; }
    void setMatrix(const Matrix& matrix);
    double x() const { return _matrix.tx; }
    void setX(double x) { _matrix.tx = x; }
    double y() const { return _matrix.ty; }
    void setY(double y) { _matrix.ty = y; }
    double scaleX() const { return _xAxis.scale; }
    void setScaleX(double scale);
    double scaleY() const { return _yAxis.scale; }
    void setScaleY(double scale);
    /// Degrees, clockwise.
    double rotation() const;
    void setRotation(double degrees);

    /// The size of the bounds in the parent's space. Setting it scales the object, unless that is empty.
    virtual double width() const { return boundsThrough(_matrix).width; }
    virtual void setWidth(double width);
    virtual double height() const { return boundsThrough(_matrix).height; }
    virtual void setHeight(double height);

    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// The colour transform's alpha multiplier.
    double alpha() const { return _colorTransform.alphaMultiplier; }
    void setAlpha(double alpha) { _colorTransform.alphaMultiplier = alpha; }
    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform) { _colorTransform = transform; }
    Name blendMode() const { return _blendMode; }
    void setBlendMode(Name mode) { _blendMode = mode; }
    const std::vector<ShadowFilter>& filters() const { return _filters; }
    void setFilters(std::vector<ShadowFilter> filters);

    /// "Global" is the space of the stage, or for an object that is off it, of its topmost ancestor's parent.
    Point localToGlobal(Point point) const { return matrixTo(nullptr).transformPoint(point); }
    Point globalToLocal(Point point) const { return matrixTo(nullptr).inverted().transformPoint(point); }
    Point parentToLocal(Point point) const { return _matrix.inverted().transformPoint(point); }
    /// The bounds of the object and all its descendants, without filters, in the space of another object;
    /// null stands for the global space.
    Rectangle getBounds(const DisplayObject* space) const { return boundsThrough(matrixTo(space)); }
    /// Whether the shape of the object or of a visible descendant covers a global point.
    bool hitTestPoint(Point point) const { return covers(globalToLocal(point)); }

    // What each kind of object shows, in its own space and apart from its children.

    virtual std::span<const Ref<DisplayObject>> childObjects() const { return {}; }
    virtual Rectangle contentBounds() const { return {}; }
    virtual bool contentCovers(Point point) const { return contentBounds().contains(point); }
    virtual void paintContent(const Canvas&) const {}
    Revision revision() const { return {_revision, sourceRevision()}; }

protected:
    EventDispatcher* eventParent() const override;
    /// Dispatches a plain event here and on every descendant.
    virtual void broadcast(Name type) { dispatchEventWith(type); }

    void contentChanged() { ++_revision; }
    /// Stores something that shows, and answers whether that changed it.
    template <class T>
    bool setShown(T& field, std::type_identity_t<T> value)
    {
        if (field == value)
            return false;
        field = std::move(value);
        contentChanged();
        return true;
    }
    /// Follows what changes the content behind the object's back, such as the pixels of a bitmap.
    virtual std::uint64_t sourceRevision() const { return 0; }

private:
    friend class DisplayObjectContainer;

    /// Kept beside the matrix, so that a scale of 0 does not lose the rotation.
    struct Axis {
        double scale = 1;
        double radians = 0;
    };

    void applyAxes();
    Matrix matrixTo(const DisplayObject* space) const;
    Rectangle boundsThrough(const Matrix& matrix) const;
    bool covers(Point point) const;

    std::string _name;
    Weak<DisplayObjectContainer> _parent;
    Matrix _matrix;
    Axis _xAxis;
    Axis _yAxis;
    ColorTransform _colorTransform;
    Name _blendMode = normalBlendMode;
    std::vector<ShadowFilter> _filters;
    std::uint64_t _revision = 0;
    bool _visible = true;
};

} // namespace dve
