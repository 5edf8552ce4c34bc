/*
 * Builds the line joint for the base class, converting its direction and both limits from pixels
 * to world units.
 */
#include "physics/joints/VeskLineJointComponent.h"

namespace dve {

void VeskLineJointComponent::describe(ClassBuilder<VeskLineJointComponent>& type)
{
    using Self = VeskLineJointComponent;
    type.named("com.dorvik.vesk.constraints.VeskLineJointComponent")
        .extends<VeskConstraintComponent>()
        .property("direction", &Self::direction, &Self::setDirection)
        .property("jointMin", &Self::jointMin, &Self::setJointMin)
        .property("jointMax", &Self::jointMax, &Self::setJointMax);
}

Ref<RigidJoint> VeskLineJointComponent::getConstraintInstance()
{
    const auto joint = joinSpatials<LineJoint>();
    if (joint) {
        // Scaling does not turn the direction, but `direction()` divides by this factor, so (100,
        // 0) must be stored as (10, 0) at 0.1.
        joint->direction = _direction * inverseScale();
        joint->jointMin = _jointMin * inverseScale();
        joint->jointMax = _jointMax * inverseScale();
    }
    return joint;
}

} // namespace dve
