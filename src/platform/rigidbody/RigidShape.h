#pragma once

#include "platform/rigidbody/InteractionFilter.h"
#include "platform/rigidbody/SurfaceMaterial.h"

#include <span>

struct cpShape;

namespace dve {

class RigidBody;

/// A circle or a convex polygon, in the frame of the body that it is attached to.
class RigidShape final : public Object {
    DVE_CLASS(RigidShape)

public:
    /// Corners closer than this could merge far from the origin, which the collision test does not survive:
    /// no circle is smaller, and the hull of a polygon keeps no corner nearer to the others.
    static constexpr double finestDetail = 1e-5;
    /// No number of the world is larger: sums and products stay finite, and shapes keep their form.
    static constexpr double farthest = 1e9;

    /// These three give null for a figure that has no area or is not finite.
    static Ref<RigidShape> circle(double radius, Point center = {});
    /// The convex hull of the vertices.
    static Ref<RigidShape> polygon(std::span<const Point> vertices);
    static Ref<RigidShape> box(Point size, Point center = {});
    /// Whether circle() and polygon() would make a figure of these, without making one.
    static bool hasArea(double radius, Point center);
    static bool hasArea(std::span<const Point> vertices);

    ~RigidShape() override;

    bool isCircle() const { return _points.size() == 1; }
    /// 0 for a polygon.
    double radius() const { return _radius; }
    /// The corners of a polygon, or the centre of a circle.
    const std::vector<Point>& points() const { return _points; }
    RigidBody* body() const { return _body; }

    const InteractionFilter& filter() const { return _filter; }
    void setFilter(const InteractionFilter& filter);
    /// A sensor reports overlaps and pushes nothing.
    bool isSensor() const;
    void setSensor(bool sensor);
    SurfaceMaterial& material() const { return *_material; }
    void setMaterial(SurfaceMaterial& material) { _material = &material; }

    Weak<Object> userData;

private:
    friend class RigidBody;
    friend class RigidWorld;
    template <class T, class... Args>
    friend Ref<T> makeRef(Args&&...);

    RigidShape(cpShape* handle, std::vector<Point> points, double radius);

    double mass() const;
    /// About the origin of the body.
    double moment() const;

    cpShape* _handle;
    std::vector<Point> _points;
    double _radius;
    RigidBody* _body = nullptr;
    InteractionFilter _filter;
    Ref<SurfaceMaterial> _material = makeRef<SurfaceMaterial>();
};

} // namespace dve
