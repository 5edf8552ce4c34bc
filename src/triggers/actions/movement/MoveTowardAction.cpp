/*
 * Steers spatials toward a target whose position is read anew in each run, so a moving target is
 * followed. A run finds the spatials, resolves the target, then decides for each spatial whether
 * to drive it or halt it. Stopping works on the spatials that the last run found.
 */
#include "triggers/actions/movement/MoveTowardAction.h"

namespace dve {

void MoveTowardAction::describe(ClassBuilder<MoveTowardAction>& type)
{
    using Self = MoveTowardAction;
    type.named("com.orvane.dve.triggers.actions.MoveTowardAction")
        .extends<BaseAction>()
        .field("targetSpatialReference", &Self::targetSpatialReference)
        .field("speedProperty", &Self::speedProperty)
        .field("stopDistance", &Self::stopDistance)
        .field("faceHeading", &Self::faceHeading)
        .field("spatials", &Self::spatials);
}

Value MoveTowardAction::execute()
{
    if (!targetSpatialReference)
        return {};
    findSpatials();
    const int speed = toInt32(getPropertyReferenceNumber(speedProperty, 1));
    // Without a target the run ends here, and the spatials keep the velocities they had.
    const auto target = resolve<IMobileSpatialObject2D>(targetSpatialReference);
    if (!target)
        return {};
    forEachSpatial([&](IMobileSpatialObject2D& spatial) {
        const double heading = headingOf(target->position() - spatial.position());
        // Writes the zero velocity only to a spatial that still moves, so one at rest near the
        // target is left alone.
        if (!hasArrived(spatial.position(), target->position()))
            spatial.setLinearVelocity(velocityToward(heading, speed));
        else if (spatial.linearVelocity() != Point())
            spatial.setLinearVelocity({});
        if (faceHeading)
            turnToward(spatial, heading);
    });
    return {};
}

void MoveTowardAction::stop()
{
    setVelocities({});
    if (faceHeading)
        stopTurning();
    MovementAction::stop();
}

void MoveTowardAction::destroy()
{
    destroyAndDrop(targetSpatialReference);
    destroyAndDrop(speedProperty);
    MovementAction::destroy();
}

bool MoveTowardAction::hasArrived(Point position, Point target) const
{
    // Needed beside the distance: (0.1, 0.1) and (0.9, 0.9) lie 1.13 apart, which is 1 in whole
    // pixels and so more than a `stopDistance` of 0, yet they share a pixel.
    const bool onSamePixel =
        toInt32(position.x) == toInt32(target.x) && toInt32(position.y) == toInt32(target.y);
    return onSamePixel || toInt32((target - position).length()) <= stopDistance;
}

} // namespace dve
