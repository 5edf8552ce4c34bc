#pragma once

#include <cmath>
#include <iosfwd>
#include <numbers>
#include <string>

// Plain values in pixels and radians, with y pointing down.

namespace dve {

/// Files and components give angles in degrees; the matrix and the world take radians.
inline constexpr double radiansPerDegree = std::numbers::pi / 180;

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
    /// "(x=1, y=2)"
    std::string toString() const;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator-() const { return {-x, -y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    Point& operator+=(Point other) { return *this = *this + other; }
    Point& operator-=(Point other) { return *this = *this - other; }
    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rectangle fromEdges(double left, double top, double right, double bottom)
    {
        return {left, top, right - left, bottom - top};
    }

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point size() const { return {width, height}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom edges outside.
    bool contains(Point point) const
    {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    /// Whether the two share an area; touching is not enough.
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }
    /// The shared area; all zero when there is none.
    Rectangle intersection(const Rectangle& other) const;
    /// The bounds of both; an empty rectangle adds nothing.
    Rectangle united(const Rectangle& other) const;
    /// Grown by `dx` on the left and on the right, and by `dy` above and below.
    Rectangle inflated(double dx, double dy) const
    {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    Rectangle translated(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    /// "(x=1, y=2, w=3, h=4)"
    std::string toString() const;

    bool operator==(const Rectangle&) const = default;
};

/// An affine transform: (x, y) goes to (a·x + c·y + tx, b·x + d·y + ty). Each changing operation applies its
/// step after those that the matrix already holds.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Matrix& concat(const Matrix& next) { return *this = then(next); }
    Matrix& scale(double sx, double sy) { return *this = {a * sx, b * sy, c * sx, d * sy, tx * sx, ty * sy}; }
    Matrix& translate(double dx, double dy) { return *this = {a, b, c, d, tx + dx, ty + dy}; }
    Matrix& rotate(double radians);

    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const
    {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }

    double determinant() const { return a * d - b * c; }
    bool isInvertible() const { return std::isnormal(determinant()) && std::isfinite(tx + ty); }
    /// The inverse of a singular matrix is not finite, so what it transforms lies inside nothing.
    Matrix inverted() const;

    Point transformPoint(Point point) const
    {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The bounds of the four transformed corners.
    Rectangle transformBounds(const Rectangle& rectangle) const;
    std::string toString() const;

    bool operator==(const Matrix&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Point& point);
std::ostream& operator<<(std::ostream& stream, const Rectangle& rectangle);

} // namespace dve
