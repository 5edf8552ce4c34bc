#pragma once

#include "physics/shapes/CollisionShape.h"

namespace dve {

/// Describes a circle. The geometric mean of the two shape scales multiplies its radius, but not its
/// position.
class CircleCollisionShape : public CollisionShape {
    DVE_CLASS(CircleCollisionShape)

public:
    double radius() const { return _radius; }
    void setRadius(double radius) { reshape(_radius, radius); }
    /// Of the centre, relative to the body; a copy, as every change goes through the setter.
    Point position() const { return _position; }
    void setPosition(Point position) { reshape(_position, position); }

    std::string_view needs() const override;

protected:
    Ref<RigidShape> makeOutline(const VeskSpatialComponent* spatial, Point scale,
                                double inverseScale) override;
    bool outlineHasArea(const VeskSpatialComponent* spatial, Point scale, double inverseScale) const override;

private:
    /// The radius of the outline, in world units.
    double scaledRadius(Point scale, double inverseScale) const;

    double _radius = 20;
    Point _position;
};

} // namespace dve
