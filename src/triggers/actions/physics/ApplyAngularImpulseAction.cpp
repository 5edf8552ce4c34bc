/*
 * Applies one evaluated angular impulse to the referenced body in each run.
 */
#include "triggers/actions/physics/ApplyAngularImpulseAction.h"

namespace dve {

void ApplyAngularImpulseAction::describe(ClassBuilder<ApplyAngularImpulseAction>& type)
{
    type.named("com.dorvik.triggers.actions.ApplyAngularImpulseAction")
        .extends<BaseAction>()
        .field("spatialReference", &ApplyAngularImpulseAction::spatialReference)
        .field("impulseRef", &ApplyAngularImpulseAction::impulseRef);
}

Value ApplyAngularImpulseAction::execute()
{
    if (!spatialReference || !impulseRef)
        return {};
    findSpatial();
    // The expression is evaluated only when there is a body, so a run without one has none of its
    // side effects.
    if (const Ref<RigidBody> spun = body())
        spun->applyAngularImpulse(getExpressionValue(impulseRef).toNumber());
    return {};
}

void ApplyAngularImpulseAction::destroy()
{
    // Drops its own expression first, then leaves the spatial and its reference to the base.
    destroyAndDrop(impulseRef);
    PhysicsAction::destroy();
}

} // namespace dve
