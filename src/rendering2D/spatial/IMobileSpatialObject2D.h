/*
 * Adds readable and writable motion state to a spatial object, with no code of its own. Points are
 * returned by value, so a changed copy takes effect once it is passed to the setter.
 */
#pragma once

#include "rendering2D/spatial/ISpatialObject2D.h"

namespace dve {

/// A spatial object that moves and turns, in pixels, degrees and seconds.
class IMobileSpatialObject2D : public ISpatialObject2D {
    DVE_INTERFACE(IMobileSpatialObject2D, "com.dorvik.rendering2D.IMobileSpatialObject2D")

public:
    virtual Point position() const = 0;
    virtual void setPosition(Point position) = 0;
    virtual double x() const = 0;
    virtual void setX(double x) = 0;
    virtual double y() const = 0;
    virtual void setY(double y) = 0;
    virtual double rotation() const = 0;
    virtual void setRotation(double degrees) = 0;
    virtual Point size() const = 0;
    virtual void setSize(Point size) = 0;
    virtual Point linearVelocity() const = 0;
    virtual void setLinearVelocity(Point velocity) = 0;
    // A velocity of 90 stands for a turn of 45 degrees in half a second.
    virtual double angularVelocity() const = 0;
    virtual void setAngularVelocity(double velocity) = 0;
};

} // namespace dve
