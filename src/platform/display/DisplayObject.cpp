/*
 * Implements the geometry and the tree queries that display objects share. The matrix is what
 * places an object, while the two axes remember scale and angle for it: setMatrix derives the axes
 * from the matrix, and the setters for scale and rotation change the axes and rebuild the matrix
 * with applyAxes. Bounds and hit tests descend through childObjects, combining matrices or
 * converting the point on the way.
 */
#include "platform/display/DisplayObject.h"

#include "platform/stage/Stage.h"

namespace dve {

void DisplayObject::describe(ClassBuilder<DisplayObject>& type)
{
    type.named("DisplayObject")
        .extends<EventDispatcher>()
        .property("name", &DisplayObject::name, &DisplayObject::setName)
        .property("parent", &DisplayObject::parent)
        .property("x", &DisplayObject::x, &DisplayObject::setX)
        .property("y", &DisplayObject::y, &DisplayObject::setY)
        .property("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX)
        .property("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY)
        .property("rotation", &DisplayObject::rotation, &DisplayObject::setRotation)
        .property("width", &DisplayObject::width, &DisplayObject::setWidth)
        .property("height", &DisplayObject::height, &DisplayObject::setHeight)
        .property("visible", &DisplayObject::visible, &DisplayObject::setVisible)
        .property("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha)
        .property("blendMode", &DisplayObject::blendMode, &DisplayObject::setBlendMode);
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* root = this;
    while (root->parent())
        root = root->parent();
    Stage* stage = Runtime::find<Stage>();
    // An object in a detached tree ends at a root that is not the stage.
    return root == stage ? stage : nullptr;
}

void DisplayObject::removeFromParent()
{
    if (const auto parent = _parent.lock())
        parent->removeChild(this);
}

void DisplayObject::setMatrix(const Matrix& matrix)
{
    _matrix = matrix;
    // A mirror image could be put down to either axis; take the one that leaves the smaller rotation.
    const bool mirrored = matrix.determinant() < 0;
    // With a = -1 and d = 1, the x axis takes the mirroring, giving scaleX -1 and rotation 0
    // instead of a half turn.
    const double signX = mirrored && matrix.a < 0 ? -1 : 1;
    const double signY = mirrored ? -signX : 1;
    _xAxis = {signX * std::hypot(matrix.a, matrix.b), std::atan2(signX * matrix.b, signX * matrix.a)};
    _yAxis = {signY * std::hypot(matrix.c, matrix.d), std::atan2(-signY * matrix.c, signY * matrix.d)};
    // An axis of length 0 has no direction, so it borrows the other's angle; otherwise scaling it
    // up again could skew the object.
    if (_xAxis.scale == 0)
        _xAxis.radians = _yAxis.radians;
    if (_yAxis.scale == 0)
        _yAxis.radians = _xAxis.radians;
}

void DisplayObject::setScaleX(double scale)
{
    _xAxis.scale = scale;
    applyAxes();
}

void DisplayObject::setScaleY(double scale)
{
    _yAxis.scale = scale;
    applyAxes();
}

double DisplayObject::rotation() const
{
    return _xAxis.radians / radiansPerDegree;
}

void DisplayObject::setRotation(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    // Turning both axes by the same amount preserves a skew that came from setMatrix.
    const double skew = _yAxis.radians - _xAxis.radians;
    // Brings the angle into -180 to 180, so 270 is stored as -90.
    _xAxis.radians = std::remainder(degrees, 360) * radiansPerDegree;
    _yAxis.radians = _xAxis.radians + skew;
    applyAxes();
}

void DisplayObject::setWidth(double width)
{
    // Measures in the object's own space, where its present scale has no part. Only the size of
    // the new scale changes: bounds 50 wide set to 100 turn a scaleX of -1 into -2.
    if (const double unscaled = boundsThrough({}).width; unscaled > 0)
        setScaleX(std::copysign(width / unscaled, scaleX()));
}

void DisplayObject::setHeight(double height)
{
    if (const double unscaled = boundsThrough({}).height; unscaled > 0)
        setScaleY(std::copysign(height / unscaled, scaleY()));
}

void DisplayObject::setFilters(std::vector<ShadowFilter> filters)
{
    setShown(_filters, std::move(filters));
}

EventDispatcher* DisplayObject::eventParent() const
{
    return parent();
}

void DisplayObject::applyAxes()
{
    _matrix.a = _xAxis.scale * std::cos(_xAxis.radians);
    _matrix.b = _xAxis.scale * std::sin(_xAxis.radians);
    _matrix.c = -_yAxis.scale * std::sin(_yAxis.radians);
    _matrix.d = _yAxis.scale * std::cos(_yAxis.radians);
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const
{
    Matrix result;
    const DisplayObject* object = this;
    for (; object && object != space; object = object->parent())
        result.concat(object->_matrix);
    // If the climb did not meet the space, the result leads to the global space, and the inverse
    // of the other object's path leads down from there.
    return object == space ? result : result.then(space->matrixTo(nullptr).inverted());
}

Rectangle DisplayObject::boundsThrough(const Matrix& matrix) const
{
    const Rectangle content = contentBounds();
    // Content is transformed once, by the full matrix, since boxing a rotated child's box again
    // would enlarge it. Without content, the bounds start at the object's origin with no size.
    // Invisible children count as well.
    Rectangle bounds = content.isEmpty() ? Rectangle{matrix.tx, matrix.ty} : matrix.transformBounds(content);
    for (const auto& child : childObjects())
        if (const Rectangle inner = child->boundsThrough(child->_matrix.then(matrix)); !inner.isEmpty())
            bounds = bounds.united(inner);
    return bounds;
}

bool DisplayObject::covers(Point point) const
{
    // Checks the visibility of descendants but not of the object itself.
    return contentCovers(point) || std::ranges::any_of(childObjects(), [point](const auto& child) {
               return child->_visible && child->covers(child->parentToLocal(point));
           });
}

} // namespace dve
