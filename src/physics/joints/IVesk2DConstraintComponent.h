#pragma once

#include "physics/IVesk2DSpatialComponent.h"
#include "physics/joints/IPhysics2DConstraint.h"
#include "platform/rigidbody/RigidJoint.h"

namespace dve {

/// A component that ties two physics spatials together.
class IVesk2DConstraintComponent : public IPhysics2DConstraint {
    DVE_INTERFACE(IVesk2DConstraintComponent, "com.dorvik.vesk.constraints.IVesk2DConstraintComponent")

public:
    virtual IVesk2DSpatialComponent* spatial1() const = 0;
    virtual void setSpatial1(IVesk2DSpatialComponent* spatial) = 0;
    virtual IVesk2DSpatialComponent* spatial2() const = 0;
    virtual void setSpatial2(IVesk2DSpatialComponent* spatial) = 0;
    /// Null until it can be built.
    virtual RigidJoint* constraint() const = 0;
};

} // namespace dve
