#pragma once

#include "physics/IPhysics2DSpatial.h"
#include "platform/rigidbody/RigidBody.h"

namespace dve {

/// A component that gives its entity a rigid body.
class IVesk2DSpatialComponent : public IPhysics2DSpatial {
    DVE_INTERFACE(IVesk2DSpatialComponent, "com.dorvik.vesk.IVesk2DSpatialComponent")

public:
    /// Null without a manager, and after the component's removal.
    virtual RigidBody* body() const = 0;
};

} // namespace dve
