/*
 * Builds the motor joint for the base class from the stored rate and ratio.
 */
#include "physics/joints/VeskMotorJointComponent.h"

namespace dve {

void VeskMotorJointComponent::describe(ClassBuilder<VeskMotorJointComponent>& type)
{
    using Self = VeskMotorJointComponent;
    type.named("com.dorvik.vesk.constraints.VeskMotorJointComponent")
        .extends<VeskConstraintComponent>()
        .property("rate", &Self::rate, &Self::setRate)
        .property("ratio", &Self::ratio, &Self::setRatio);
}

Ref<RigidJoint> VeskMotorJointComponent::getConstraintInstance()
{
    const auto joint = joinSpatials<MotorJoint>();
    if (joint) {
        // No conversion here: the rate is in radians a second on both sides, unlike the angle
        // joint's limits.
        joint->rate = _rate;
        joint->ratio = _ratio;
    }
    return joint;
}

} // namespace dve
