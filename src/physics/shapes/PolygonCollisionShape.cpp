#include "physics/shapes/PolygonCollisionShape.h"

#include "physics/VeskSpatialComponent.h"

namespace dve {

namespace {

std::vector<Point> boxCorners(Point half)
{
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

} // namespace

void PolygonCollisionShape::describe(ClassBuilder<PolygonCollisionShape>& type)
{
    type.named("com.dorvik.vesk.PolygonCollisionShape")
        .extends<CollisionShape>()
        .property("vertices", &PolygonCollisionShape::vertices, &PolygonCollisionShape::setVertices)
        .typeHint("Point")
        .keepsPlace(&PolygonCollisionShape::outlineRead)
        .method("generateBox", &PolygonCollisionShape::generateBox);
}

void PolygonCollisionShape::setVertices(std::vector<Point> vertices)
{
    // None leaves the first build to make a box.
    if (vertices.empty())
        change(_vertices, vertices);
    else
        reshape(_vertices, vertices);
}

void PolygonCollisionShape::generateBox(double halfWidth, double halfHeight)
{
    // A box of no size, as of a spatial of none, is skipped when it is built.
    change(_vertices, boxCorners({halfWidth, halfHeight}));
}

std::string_view PolygonCollisionShape::needs() const
{
    return "A collision polygon needs three corners or more that enclose an area.";
}

Ref<RigidShape> PolygonCollisionShape::makeOutline(const VeskSpatialComponent* spatial, Point scale,
                                                   double inverseScale)
{
    if (_vertices.empty() && spatial)
        _vertices = boxCorners(spatial->size() / 2);
    // Before that box, only the scale can take the area away.
    const std::vector<Point> corners = _vertices.empty() ? boxCorners({1, 1}) : _vertices;
    std::vector<Point> scaled;
    for (const Point vertex : corners)
        scaled.push_back(Point{vertex.x * scale.x, vertex.y * scale.y} * inverseScale);
    return RigidShape::polygon(scaled);
}

} // namespace dve
