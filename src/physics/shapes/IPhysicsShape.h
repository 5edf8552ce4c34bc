#pragma once

#include "foundation/Object.h"
#include "foundation/geometry/Geometry.h"

namespace dve {

/// What every description of a body's shape has, whatever its outline.
class IPhysicsShape {
    DVE_INTERFACE(IPhysicsShape, "com.dorvik.physics.IPhysicsShape")

public:
    virtual double density() const = 0;
    virtual void setDensity(double density) = 0;
    virtual double friction() const = 0;
    virtual void setFriction(double friction) = 0;
    virtual double restitution() const = 0;
    virtual void setRestitution(double restitution) = 0;
    /// A trigger reports overlaps and pushes nothing.
    virtual bool isTrigger() const = 0;
    virtual void setIsTrigger(bool trigger) = 0;
    virtual Point shapeScale() const = 0;
    virtual void setShapeScale(Point scale) = 0;
};

} // namespace dve
