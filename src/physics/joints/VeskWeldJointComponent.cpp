/*
 * Builds a weld joint between the two spatials and gives it the stored angle in radians.
 */
#include "physics/joints/VeskWeldJointComponent.h"

namespace dve {

void VeskWeldJointComponent::describe(ClassBuilder<VeskWeldJointComponent>& type)
{
    using Self = VeskWeldJointComponent;
    type.named("com.dorvik.vesk.constraints.VeskWeldJointComponent")
        .extends<VeskConstraintComponent>()
        .property("phase", &Self::phase, &Self::setPhase);
}

Ref<RigidJoint> VeskWeldJointComponent::getConstraintInstance()
{
    const auto joint = joinSpatials<WeldJoint>();
    // joinSpatials can give null, which is passed on. A phase of 90 reaches the joint as about
    // 1.571.
    if (joint)
        joint->phase = _phase * radiansPerDegree;
    return joint;
}

} // namespace dve
