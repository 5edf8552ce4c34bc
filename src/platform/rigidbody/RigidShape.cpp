#include "platform/rigidbody/RigidShape.h"

#include "platform/rigidbody/Chipmunk.h"

#include <array>

namespace dve {

namespace {

/// Reduces the vertices, copied into `hull`, to the corners of their convex hull, and gives their number: 0
/// where they enclose no area. The reduction reads the vertex after the last one that it is given, so `hull`
/// holds one more than the vertices.
std::size_t reduceToHull(std::span<const Point> vertices, std::span<cpVect> hull)
{
    if (vertices.size() < 3 || !std::ranges::all_of(vertices, &Point::isFinite))
        return 0;
    std::ranges::transform(vertices, hull.begin(), chipmunk::toVector);
    const int count = cpConvexHull(static_cast<int>(vertices.size()), hull.data(), hull.data(), nullptr,
                                   RigidShape::finestDetail);
    return count >= 3 && cpAreaForPoly(count, hull.data(), 0) > 0 ? static_cast<std::size_t>(count) : 0;
}

/// The corners of the vertices' convex hull; none where it encloses no area.
std::vector<cpVect> hullOf(std::span<const Point> vertices)
{
    std::vector<cpVect> hull(vertices.size() + 1);
    hull.resize(reduceToHull(vertices, hull));
    return hull;
}

} // namespace

void RigidShape::describe(ClassBuilder<RigidShape>& type)
{
    type.named("RigidShape")
        .property("radius", &RigidShape::radius)
        .property("points", &RigidShape::points)
        .property("isSensor", &RigidShape::isSensor)
        .property("material", &RigidShape::material);
}

bool RigidShape::hasArea(double radius, Point center)
{
    return radius >= finestDetail && std::isfinite(radius) && center.isFinite();
}

bool RigidShape::hasArea(std::span<const Point> vertices)
{
    // A shape's description asks at each change whether it keeps an area, so a polygon of a few corners is
    // reduced on the stack.
    constexpr std::size_t few = 16;
    if (vertices.size() > few)
        return !hullOf(vertices).empty();
    std::array<cpVect, few + 1> hull;
    return reduceToHull(vertices, hull) > 0;
}

Ref<RigidShape> RigidShape::circle(double radius, Point center)
{
    if (!hasArea(radius, center))
        return nullptr;
    radius = chipmunk::bounded(radius);
    const cpVect offset = chipmunk::toVector(center);
    return makeRef<RigidShape>(cpCircleShapeNew(nullptr, radius, offset),
                               std::vector{chipmunk::toPoint(offset)}, radius);
}

Ref<RigidShape> RigidShape::polygon(std::span<const Point> vertices)
{
    std::vector<cpVect> hull = hullOf(vertices);
    if (hull.empty())
        return nullptr;
    std::vector<Point> corners(hull.size());
    std::ranges::transform(hull, corners.begin(), chipmunk::toPoint);
    return makeRef<RigidShape>(cpPolyShapeNewRaw(nullptr, static_cast<int>(hull.size()), hull.data(), 0),
                               std::move(corners), 0);
}

Ref<RigidShape> RigidShape::box(Point size, Point center)
{
    const Point half = size / 2;
    const Point across{half.x, -half.y};
    return polygon(std::array{center - half, center + across, center + half, center - across});
}

RigidShape::RigidShape(cpShape* handle, std::vector<Point> points, double radius)
    : _handle(handle), _points(std::move(points)), _radius(radius)
{
    cpShapeSetUserData(_handle, this);
    setFilter({});
}

RigidShape::~RigidShape()
{
    cpShapeFree(_handle);
}

// The fields are written directly, because Chipmunk's setters need a body to wake.

void RigidShape::setFilter(const InteractionFilter& filter)
{
    _filter = filter;
    // This rejects most pairs before their outlines are compared; the world makes the exact test.
    _handle->filter =
        cpShapeFilterNew(CP_NO_GROUP, static_cast<cpBitmask>(filter.collisionGroup | filter.sensorGroup),
                         static_cast<cpBitmask>(filter.collisionMask | filter.sensorMask));
}

void RigidShape::setSensor(bool sensor)
{
    _handle->sensor = sensor;
}

bool RigidShape::isSensor() const
{
    return _handle->sensor;
}

double RigidShape::mass() const
{
    return cpShapeGetArea(_handle) * _material->density / SurfaceMaterial::densityArea;
}

double RigidShape::moment() const
{
    return mass() * (_handle->massInfo.i + cpvlengthsq(_handle->massInfo.cog));
}

} // namespace dve
