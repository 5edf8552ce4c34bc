/*
 * Holds the angle arithmetic and the spatial list that the movement actions share. A run first
 * calls `findSpatials`, which stores weak references, and the later steps go through that list and
 * pass over spatials that have gone since. The static helpers keep no state and turn headings into
 * velocities or spins.
 */
#include "triggers/actions/movement/MovementAction.h"

#include "engine/DVUtil.h"

namespace dve {

namespace {

/// Not `DVUtil::getDegreesShortDelta`, which leaves a half turn as it comes: the movement actions turn 180 as
/// -180 and -180 as 180.
double shorterTurn(double from, double to)
{
    const double turn = std::fmod(to - from, 360);
    // From 170 to -170 the difference is -340, which becomes a turn of 20. From 0 to 180 it stays
    // at half a turn and becomes -180.
    return turn >= 180 ? turn - 360 : turn <= -180 ? turn + 360 : turn;
}

} // namespace

void MovementAction::destroy()
{
    _found.clear();
    BaseAction::destroy();
}

Point MovementAction::velocityToward(double direction, double speed)
{
    const double radians = DVUtil::getRadiansFromDegrees(direction);
    return Point{std::cos(radians), std::sin(radians)} * speed;
}

double MovementAction::headingOf(Point offset)
{
    // The result lies between -180 and 180; a zero offset gives 0.
    return DVUtil::getDegreesFromRadians(std::atan2(offset.y, offset.x));
}

bool MovementAction::faces(const IMobileSpatialObject2D& spatial, double heading)
{
    return toInt32(spatial.rotation()) == toInt32(heading);
}

void MovementAction::turnToward(IMobileSpatialObject2D& spatial, double heading)
{
    // The angular velocity is the remaining turn itself, so 90 degrees off gives 90 and 10 degrees
    // off gives 10.
    if (!faces(spatial, heading))
        spatial.setAngularVelocity(shorterTurn(spatial.rotation(), heading));
    else if (spatial.angularVelocity() != 0)
        spatial.setAngularVelocity(0);
}

void MovementAction::findSpatials()
{
    // Emptied first, so that without an entity the list ends up empty instead of keeping old
    // spatials.
    _found.clear();
    if (const Ref<IEntity> holder = entity())
        for (const Name name : spatials)
            if (auto* spatial = dynamic_cast<IMobileSpatialObject2D*>(holder->lookupComponentByName(name)))
                _found.emplace_back(spatial);
}

void MovementAction::setVelocities(Point velocity) const
{
    forEachSpatial([velocity](IMobileSpatialObject2D& spatial) { spatial.setLinearVelocity(velocity); });
}

void MovementAction::stopTurning() const
{
    forEachSpatial([](IMobileSpatialObject2D& spatial) { spatial.setAngularVelocity(0); });
}

} // namespace dve
