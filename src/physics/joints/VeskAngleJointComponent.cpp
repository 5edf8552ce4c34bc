/*
 * Builds the angle joint for the base class, which applies the common settings afterwards and puts
 * the joint into the world.
 */
#include "physics/joints/VeskAngleJointComponent.h"

namespace dve {

void VeskAngleJointComponent::describe(ClassBuilder<VeskAngleJointComponent>& type)
{
    using Self = VeskAngleJointComponent;
    type.named("com.dorvik.vesk.constraints.VeskAngleJointComponent")
        .extends<VeskConstraintComponent>()
        .property("jointMin", &Self::jointMin, &Self::setJointMin)
        .property("jointMax", &Self::jointMax, &Self::setJointMax)
        .property("ratio", &Self::ratio, &Self::setRatio);
}

Ref<RigidJoint> VeskAngleJointComponent::getConstraintInstance()
{
    const auto joint = joinSpatials<AngleJoint>();
    if (joint) {
        // Written straight to the joint, since the setters reach only the base's current one. 90
        // degrees become about 1.571 radians.
        joint->jointMin = _jointMin * radiansPerDegree;
        joint->jointMax = _jointMax * radiansPerDegree;
        joint->ratio = _ratio;
    }
    return joint;
}

} // namespace dve
