/*
 * Builds a pivot joint between the two spatials through joinSpatials, and adds no settings of its
 * own to it.
 */
#include "physics/joints/VeskPivotJointComponent.h"

namespace dve {

void VeskPivotJointComponent::describe(ClassBuilder<VeskPivotJointComponent>& type)
{
    type.named("com.dorvik.vesk.constraints.VeskPivotJointComponent")
        .extends<VeskConstraintComponent>();
}

Ref<RigidJoint> VeskPivotJointComponent::getConstraintInstance()
{
    return joinSpatials<PivotJoint>();
}

} // namespace dve
