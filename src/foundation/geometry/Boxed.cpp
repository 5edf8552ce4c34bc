/*
 * Tells reflection which members of the geometry boxes can be reached by name. Each describe
 * registers lambdas that work on the value inside the box, because the plain structs are not
 * objects themselves. Coordinates can be read and written, while derived figures such as length or
 * right are registered with a getter only. The methods return results and leave the box unchanged.
 */
#include "foundation/geometry/Boxed.h"

#include "foundation/reflection/Reflection.h"

namespace dve {

namespace {

// The setter writes into the box it is given, so a Live field that shares the box sees the change
// at once. Passing &Point::x binds both lambdas to x alone.
template <class T>
void describeCoordinate(ClassBuilder<Boxed<T>>& type, Name name, double T::*coordinate)
{
    type.property(
        name, [coordinate](Boxed<T>& box) { return box.value.*coordinate; },
        [coordinate](Boxed<T>& box, double number) { box.value.*coordinate = number; });
}

} // namespace

template <>
void PointObject::describe(ClassBuilder<PointObject>& type)
{
    type.named("Point").constructor([](double x, double y) { return Point{x, y}; }, {0, 0});
    describeCoordinate(type, "x", &Point::x);
    describeCoordinate(type, "y", &Point::y);
    type.property("length", [](PointObject& box) { return box.value.length(); })
        .method("clone", [](PointObject& box) { return box.value; })
        .method("add", [](PointObject& box, Point other) { return box.value + other; })
        .method("subtract", [](PointObject& box, Point other) { return box.value - other; })
        .method("equals", [](PointObject& box, Point other) { return box.value == other; });
}

template <>
void RectangleObject::describe(ClassBuilder<RectangleObject>& type)
{
    type.named("Rectangle")
        .constructor(
            [](double x, double y, double width, double height) {
                return Rectangle{x, y, width, height};
            },
            {0, 0, 0, 0});
    // Writing x moves the rectangle and keeps its width: with x=10 and width=5, setting x to 20
    // takes right from 15 to 25.
    describeCoordinate(type, "x", &Rectangle::x);
    describeCoordinate(type, "y", &Rectangle::y);
    describeCoordinate(type, "width", &Rectangle::width);
    describeCoordinate(type, "height", &Rectangle::height);
    type.property("left", [](RectangleObject& box) { return box.value.left(); })
        .property("top", [](RectangleObject& box) { return box.value.top(); })
        .property("right", [](RectangleObject& box) { return box.value.right(); })
        .property("bottom", [](RectangleObject& box) { return box.value.bottom(); })
        .method("clone", [](RectangleObject& box) { return box.value; })
        .method("contains",
                [](RectangleObject& box, double x, double y) {
                    // Two numbers come in and form the Point here. For the rectangle (0, 0, 10,
                    // 10), (0, 0) is inside and (10, 10) is not.
                    return box.value.contains({x, y});
                })
        .method("intersects",
                [](RectangleObject& box, Rectangle other) { return box.value.intersects(other); });
}

template <>
void MatrixObject::describe(ClassBuilder<MatrixObject>& type)
{
    type.named("Matrix");
    describeCoordinate(type, "a", &Matrix::a);
    describeCoordinate(type, "b", &Matrix::b);
    describeCoordinate(type, "c", &Matrix::c);
    describeCoordinate(type, "d", &Matrix::d);
    describeCoordinate(type, "tx", &Matrix::tx);
    describeCoordinate(type, "ty", &Matrix::ty);
}

} // namespace dve
