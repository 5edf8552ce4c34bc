/*
 * A joint component that limits the relative rotation of two bodies. Its accessors go through the
 * base's `read` and `write`, which keep a stored copy for the next joint and mirror it in the live
 * one.
 */
#pragma once

#include "physics/joints/VeskConstraintComponent.h"

namespace dve {

/// Keeps `ratio` times the second body's rotation, less the first's, between two limits in degrees.
class VeskAngleJointComponent : public VeskConstraintComponent {
    DVE_CLASS(VeskAngleJointComponent)

public:
    double jointMin() const { return read(_jointMin, &AngleJoint::jointMin, radiansPerDegree); }
    void setJointMin(double value) { write(_jointMin, value, &AngleJoint::jointMin, radiansPerDegree); }
    double jointMax() const { return read(_jointMax, &AngleJoint::jointMax, radiansPerDegree); }
    void setJointMax(double value) { write(_jointMax, value, &AngleJoint::jointMax, radiansPerDegree); }
    double ratio() const { return read(_ratio, &AngleJoint::ratio); }
    void setRatio(double value) { write(_ratio, value, &AngleJoint::ratio); }

protected:
    Ref<RigidJoint> getConstraintInstance() override;

private:
    // In degrees. With both at 0 and a ratio of 1, the two rotations are held equal.
    double _jointMin = 0;
    double _jointMax = 0;
    double _ratio = 1;
};

} // namespace dve
