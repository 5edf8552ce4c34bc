#pragma once

#include "physics/IPhysics2DManager.h"

namespace dve {

/// A joint between two bodies of a physics world.
class IPhysics2DConstraint {
    DVE_INTERFACE(IPhysics2DConstraint, "com.dorvik.physics.IPhysics2DConstraint")

public:
    virtual IPhysics2DManager* spatialManager() const = 0;
    virtual void setSpatialManager(IPhysics2DManager* manager) = 0;
    /// Replaces the joint by a new one.
    virtual void resetConstraint() = 0;

    /// In pixels, relative to each body.
    virtual Point anchor1() const = 0;
    virtual void setAnchor1(Point anchor) = 0;
    virtual Point anchor2() const = 0;
    virtual void setAnchor2(Point anchor) = 0;
    /// Reads false once the joint has broken or lost a body.
    virtual bool active() const = 0;
    virtual void setActive(bool active) = 0;
    /// Whether the two bodies pass through each other.
    virtual bool ignore() const = 0;
    virtual void setIgnore(bool ignore) = 0;
    /// Else the joint is a spring of `frequency` hertz and `damping`.
    virtual bool stiff() const = 0;
    virtual void setStiff(bool stiff) = 0;
    virtual bool breakUnderError() const = 0;
    virtual void setBreakUnderError(bool breaks) = 0;
    virtual bool breakUnderMaxForce() const = 0;
    virtual void setBreakUnderMaxForce(bool breaks) = 0;
    /// These two are in world units; 0 or less stands for no limit.
    virtual double maxForce() const = 0;
    virtual void setMaxForce(double force) = 0;
    virtual double maxError() const = 0;
    virtual void setMaxError(double error) = 0;
    virtual double frequency() const = 0;
    virtual void setFrequency(double hertz) = 0;
    virtual double damping() const = 0;
    virtual void setDamping(double damping) = 0;
};

} // namespace dve
