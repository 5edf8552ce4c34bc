/*
 * Computes the heading from each spatial to a target and either sets it as the rotation or spins
 * the spatial toward it. The target's position is read in each run, so the facing follows it.
 */
#include "triggers/actions/movement/RotateTowardAction.h"

namespace dve {

void RotateTowardAction::describe(ClassBuilder<RotateTowardAction>& type)
{
    using Self = RotateTowardAction;
    type.named("com.orvane.dve.triggers.actions.RotateTowardAction")
        .extends<BaseAction>()
        .field("targetSpatialReference", &Self::targetSpatialReference)
        .field("snapToTarget", &Self::snapToTarget)
        .field("spatials", &Self::spatials);
}

Value RotateTowardAction::execute()
{
    if (!targetSpatialReference)
        return {};
    findSpatials();
    const auto target = resolve<IMobileSpatialObject2D>(targetSpatialReference);
    if (!target)
        return {};
    forEachSpatial([&](IMobileSpatialObject2D& spatial) {
        const double heading = headingOf(target->position() - spatial.position());
        if (!snapToTarget)
            turnToward(spatial, heading);
        else if (!faces(spatial, heading))
            spatial.setRotation(heading);
    });
    return {};
}

void RotateTowardAction::stop()
{
    // Snapping writes rotations and no angular velocity, so only the other mode has a spin to end.
    if (!snapToTarget)
        stopTurning();
    MovementAction::stop();
}

void RotateTowardAction::destroy()
{
    // Covers a destroy without a stop before it. It must come before the base `destroy`, which
    // empties the list of spatials to reach.
    if (!snapToTarget)
        stopTurning();
    destroyAndDrop(targetSpatialReference);
    MovementAction::destroy();
}

} // namespace dve
