/*
 * A joint component that limits how far apart two anchors may be, holding its limits in pixels and
 * mirroring them in the live joint in world units.
 */
#pragma once

#include "physics/joints/VeskConstraintComponent.h"

namespace dve {

/// Keeps the distance between the two anchors between two limits in pixels.
class VeskDistanceJointComponent : public VeskConstraintComponent {
    DVE_CLASS(VeskDistanceJointComponent)

public:
    double jointMin() const { return read(_jointMin, &DistanceJoint::jointMin, inverseScale()); }
    void setJointMin(double value) { write(_jointMin, value, &DistanceJoint::jointMin, inverseScale()); }
    double jointMax() const { return read(_jointMax, &DistanceJoint::jointMax, inverseScale()); }
    void setJointMax(double value) { write(_jointMax, value, &DistanceJoint::jointMax, inverseScale()); }

protected:
    Ref<RigidJoint> getConstraintInstance() override;

private:
    // Equal limits leave no play: by default the anchors stay 20 pixels apart.
    double _jointMin = 20;
    double _jointMax = 20;
};

} // namespace dve
