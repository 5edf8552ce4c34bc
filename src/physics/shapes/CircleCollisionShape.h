#pragma once

#include "physics/shapes/CollisionShape.h"

namespace dve {

/// Describes a circle. The geometric mean of the two shape scales multiplies its radius, but not its position.
class CircleCollisionShape : public CollisionShape {
    DVE_CLASS(CircleCollisionShape)

public:
    double radius() const { return _radius; }
    void setRadius(double radius) { change(_radius, radius); }
    /// Of the centre, relative to the body.
    Point position() const { return *_position; }
    void setPosition(Point position) { change(_position, position); }

protected:
    Ref<RigidShape> makeOutline(const VeskSpatialComponent& spatial, double inverseScale) override;

private:
    double _radius = 20;
    Live<Point> _position;
};

} // namespace dve
