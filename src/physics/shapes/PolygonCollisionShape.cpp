#include "physics/shapes/PolygonCollisionShape.h"

#include "physics/VeskSpatialComponent.h"

namespace dve {

namespace {

std::array<Point, 4> boxCorners(Point half)
{
    return {-half, Point{half.x, -half.y}, half, Point{-half.x, half.y}};
}

/// The corners, scaled, in world units, into as many places of `scaled`.
void scaleCorners(std::span<const Point> corners, Point scale, double inverseScale, std::span<Point> scaled)
{
    std::ranges::transform(corners, scaled.begin(), [&](Point corner) {
        return Point{corner.x * scale.x, corner.y * scale.y} * inverseScale;
    });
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
    const std::array<Point, 4> corners = boxCorners({halfWidth, halfHeight});
    change(_vertices, std::vector<Point>(corners.begin(), corners.end()));
}

std::string_view PolygonCollisionShape::needs() const
{
    return "A collision polygon needs three corners or more that enclose an area.";
}

Ref<RigidShape> PolygonCollisionShape::makeOutline(const VeskSpatialComponent* spatial, Point scale,
                                                   double inverseScale)
{
    if (_vertices.empty() && spatial) {
        const std::array<Point, 4> box = boxCorners(spatial->size() / 2);
        _vertices.assign(box.begin(), box.end());
    }
    // Before that box, only the scale can take the area away.
    const std::array<Point, 4> unit = boxCorners({1, 1});
    const std::span<const Point> corners = _vertices.empty() ? std::span<const Point>(unit) : _vertices;
    std::vector<Point> scaled(corners.size());
    scaleCorners(corners, scale, inverseScale, scaled);
    return RigidShape::polygon(scaled);
}

bool PolygonCollisionShape::outlineHasArea(const VeskSpatialComponent* spatial, Point scale,
                                           double inverseScale) const
{
    // As makeOutline() would make it; a description asks at each change, so a few corners stay on the stack.
    const std::array<Point, 4> box =
        boxCorners(_vertices.empty() && spatial ? spatial->size() / 2 : Point{1, 1});
    const std::span<const Point> corners = _vertices.empty() ? std::span<const Point>(box) : _vertices;
    constexpr std::size_t few = 16;
    if (corners.size() > few) {
        std::vector<Point> scaled(corners.size());
        scaleCorners(corners, scale, inverseScale, scaled);
        return RigidShape::hasArea(scaled);
    }
    std::array<Point, few> scaled;
    scaleCorners(corners, scale, inverseScale, scaled);
    return RigidShape::hasArea(std::span<const Point>(scaled).first(corners.size()));
}

} // namespace dve
