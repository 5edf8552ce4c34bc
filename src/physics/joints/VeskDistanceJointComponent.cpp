/*
 * Builds the distance joint for the base class, with its limits turned from pixels into world
 * units.
 */
#include "physics/joints/VeskDistanceJointComponent.h"

namespace dve {

void VeskDistanceJointComponent::describe(ClassBuilder<VeskDistanceJointComponent>& type)
{
    using Self = VeskDistanceJointComponent;
    type.named("com.dorvik.vesk.constraints.VeskDistanceJointComponent")
        .extends<VeskConstraintComponent>()
        .property("jointMin", &Self::jointMin, &Self::setJointMin)
        .property("jointMax", &Self::jointMax, &Self::setJointMax);
}

Ref<RigidJoint> VeskDistanceJointComponent::getConstraintInstance()
{
    const auto joint = joinSpatials<DistanceJoint>();
    if (joint) {
        // At an inverse scale of 0.1, 20 pixels become 2. The getters divide by the same factor.
        joint->jointMin = _jointMin * inverseScale();
        joint->jointMax = _jointMax * inverseScale();
    }
    return joint;
}

} // namespace dve
