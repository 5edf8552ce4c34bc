#pragma once

#include "physics/joints/VeskConstraintComponent.h"

namespace dve {

/// Keeps the two anchors together, and lets the bodies turn about them.
class VeskPivotJointComponent : public VeskConstraintComponent {
    DVE_CLASS(VeskPivotJointComponent)

protected:
    Ref<RigidJoint> getConstraintInstance() override;
};

} // namespace dve
