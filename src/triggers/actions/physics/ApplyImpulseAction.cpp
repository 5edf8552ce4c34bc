/*
 * Applies one impulse, built from two expressions, to the referenced body in each run.
 */
#include "triggers/actions/physics/ApplyImpulseAction.h"

namespace dve {

void ApplyImpulseAction::describe(ClassBuilder<ApplyImpulseAction>& type)
{
    type.named("com.dorvik.triggers.actions.ApplyImpulseAction")
        .extends<BaseAction>()
        .field("spatialReference", &ApplyImpulseAction::spatialReference)
        .field("impulseX", &ApplyImpulseAction::impulseX)
        .field("impulseY", &ApplyImpulseAction::impulseY);
}

Value ApplyImpulseAction::execute()
{
    if (!spatialReference || !impulseX || !impulseY)
        return {};
    findSpatial();
    // Both parts go into a single impulse. The braces fix the order of evaluation: `impulseX`
    // before `impulseY`, and neither without a body.
    if (const Ref<RigidBody> pushed = body())
        pushed->applyImpulse(
            {getExpressionValue(impulseX).toNumber(), getExpressionValue(impulseY).toNumber()});
    return {};
}

void ApplyImpulseAction::destroy()
{
    destroyAndDrop(impulseX);
    destroyAndDrop(impulseY);
    PhysicsAction::destroy();
}

} // namespace dve
