/*
 * Gives the named spatials a velocity from two whole-number expressions in each run, and can zero
 * it on stop.
 */
#include "triggers/actions/movement/MoveAction.h"

#include "physics/IPhysics2DSpatial.h"

namespace dve {

void MoveAction::describe(ClassBuilder<MoveAction>& type)
{
    describeVelocity(type.named("com.orvane.dve.triggers.actions.MoveAction"));
}

Value MoveAction::execute()
{
    findSpatials();
    const int speed = getExpressionValue(speedExp).toInt32();
    setVelocities(velocityToward(getExpressionValue(directionExp).toInt32(), speed));
    forEachSpatial([](IMobileSpatialObject2D& spatial) {
        if (dynamic_cast<IPhysics2DSpatial*>(&spatial))
            spatial.setAngularVelocity(0);
    });
    return {};
}

void MoveAction::stop()
{
    // Reaches the spatials of the last run without a new lookup; before a first run there are
    // none.
    if (stoppable)
        setVelocities({});
    VelocityAction::stop();
}

} // namespace dve
