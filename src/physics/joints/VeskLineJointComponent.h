#pragma once

#include "physics/joints/VeskConstraintComponent.h"

namespace dve {

/// Keeps the second anchor on a line through the first, between two distances in pixels along `direction`.
class VeskLineJointComponent : public VeskConstraintComponent {
    DVE_CLASS(VeskLineJointComponent)

public:
    Point direction() const { return read(_direction, &LineJoint::direction, inverseScale()); }
    void setDirection(Point value) { write(_direction, value, &LineJoint::direction, inverseScale()); }
    double jointMin() const { return read(_jointMin, &LineJoint::jointMin, inverseScale()); }
    void setJointMin(double value) { write(_jointMin, value, &LineJoint::jointMin, inverseScale()); }
    double jointMax() const { return read(_jointMax, &LineJoint::jointMax, inverseScale()); }
    void setJointMax(double value) { write(_jointMax, value, &LineJoint::jointMax, inverseScale()); }

protected:
    Ref<RigidJoint> getConstraintInstance() override;

private:
    Point _direction;
    double _jointMin = 0;
    double _jointMax = 0;
};

} // namespace dve
