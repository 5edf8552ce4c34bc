#pragma once

#include "physics/joints/VeskConstraintComponent.h"

namespace dve {

/// Keeps the two anchors together, and the second body turned by `phase` degrees against the first.
class VeskWeldJointComponent : public VeskConstraintComponent {
    DVE_CLASS(VeskWeldJointComponent)

public:
    double phase() const { return read(_phase, &WeldJoint::phase, radiansPerDegree); }
    void setPhase(double value) { write(_phase, value, &WeldJoint::phase, radiansPerDegree); }

protected:
    Ref<RigidJoint> getConstraintInstance() override;

private:
    double _phase = 0;
};

} // namespace dve
