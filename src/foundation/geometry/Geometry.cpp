/*
 * Computes rectangle overlap and union, matrix rotation, inversion and bounds, and the text forms
 * of the values. No state is shared, and only rotate changes the object it is called on. Input
 * without a usable answer yields an empty rectangle or NaN instead of an error.
 */
#include "foundation/geometry/Geometry.h"

#include "foundation/values/Value.h"

#include <algorithm>
#include <ostream>

namespace dve {

std::string Point::toString() const
{
    return fmt::format("(x={}, y={})", Value(x), Value(y));
}

Rectangle Rectangle::intersection(const Rectangle& other) const
{
    // std::max(x, NaN) returns x, so a NaN position in `other` would vanish unnoticed; one in this
    // rectangle carries through and ends as empty below.
    if (isEmpty() || other.isEmpty() || std::isnan(other.x + other.y))
        return {};
    const Rectangle shared = fromEdges(std::max(x, other.x), std::max(y, other.y),
                                       std::min(right(), other.right()), std::min(bottom(), other.bottom()));
    // Rectangles apart give a negative size: spans 0 to 10 and 20 to 30 share left 20 and right
    // 10, width -10.
    return shared.isEmpty() ? Rectangle() : shared;
}

Rectangle Rectangle::united(const Rectangle& other) const
{
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

std::string Rectangle::toString() const
{
    return fmt::format("(x={}, y={}, w={}, h={})", Value(x), Value(y), Value(width), Value(height));
}

Matrix& Matrix::rotate(double radians)
{
    if (radians == 0)
        return *this;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // Applied last, so tx and ty turn about the origin too. A quarter turn takes (1, 0) to (0, 1),
    // clockwise on screen as y points down.
    return concat({cosine, sine, -sine, cosine, 0, 0});
}

Matrix Matrix::inverted() const
{
    // NaN makes all six fields NaN, where dividing by zero could leave a mix with infinities. For
    // a=d=2 and tx=10 the factor is 0.25, giving a=0.5 and tx=-5.
    const double factor = determinant() == 0 ? notANumber : 1 / determinant();
    return {d * factor,
            -b * factor,
            -c * factor,
            a * factor,
            (c * ty - d * tx) * factor,
            (b * tx - a * ty) * factor};
}

Rectangle Matrix::transformBounds(const Rectangle& rectangle) const
{
    const Point p = transformPoint({rectangle.left(), rectangle.top()});
    const Point q = transformPoint({rectangle.right(), rectangle.top()});
    const Point r = transformPoint({rectangle.right(), rectangle.bottom()});
    const Point s = transformPoint({rectangle.left(), rectangle.bottom()});
    // All four corners count, since a rotation can make any of them the outermost. With a braced
    // list, minmax returns copies, so the bindings do not refer to the expired list.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, r.y, s.y});
    return Rectangle::fromEdges(left, top, right, bottom);
}

std::string Matrix::toString() const
{
    return fmt::format("(a={}, b={}, c={}, d={}, tx={}, ty={})", Value(a), Value(b), Value(c), Value(d),
                       Value(tx), Value(ty));
}

std::ostream& operator<<(std::ostream& stream, const Point& point)
{
    return stream << point.toString();
}

std::ostream& operator<<(std::ostream& stream, const Rectangle& rectangle)
{
    return stream << rectangle.toString();
}

} // namespace dve
