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
        .method("generateBox", &PolygonCollisionShape::generateBox);
}

void PolygonCollisionShape::setVertices(std::vector<Point> vertices)
{
    if (!vertices.empty() && !RigidShape::enclosesArea(vertices))
        throw RangeError("A collision polygon needs three corners or more that enclose an area.");
    change(_vertices, vertices);
}

void PolygonCollisionShape::generateBox(double halfWidth, double halfHeight)
{
    // A box of no size, as of a spatial of none, is skipped when it is built.
    change(_vertices, boxCorners({halfWidth, halfHeight}));
}

Ref<RigidShape> PolygonCollisionShape::makeOutline(const VeskSpatialComponent& spatial, double inverseScale)
{
    if (_vertices.empty())
        _vertices = boxCorners(spatial.size() / 2);
    const Point scale = shapeScale();
    std::vector<Point> scaled;
    for (const Point vertex : _vertices)
        scaled.push_back(Point{vertex.x * scale.x, vertex.y * scale.y} * inverseScale);
    return RigidShape::polygon(scaled);
}

} // namespace dve
