#pragma once

#include "physics/joints/VeskConstraintComponent.h"

namespace dve {

/// Drives `ratio` times the second body's spin, less the first's, to `rate` radians a second.
class VeskMotorJointComponent : public VeskConstraintComponent {
    DVE_CLASS(VeskMotorJointComponent)

public:
    double rate() const { return read(_rate, &MotorJoint::rate); }
    void setRate(double value) { write(_rate, value, &MotorJoint::rate); }
    double ratio() const { return read(_ratio, &MotorJoint::ratio); }
    void setRatio(double value) { write(_ratio, value, &MotorJoint::ratio); }

protected:
    Ref<RigidJoint> getConstraintInstance() override;

private:
    double _rate = 0;
    double _ratio = 1;
};

} // namespace dve
