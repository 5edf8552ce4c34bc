/*
 * Turns the current direction into a facing angle and a velocity on each tick. The y coordinate is
 * tested first, so {1, -1} faces 140 just as {0, -1} does, while the velocity keeps both parts.
 */
#include "components/controllers/InputControllerComponent.h"

namespace dve {

void InputControllerComponent::describe(ClassBuilder<InputControllerComponent>& type)
{
    using Self = InputControllerComponent;
    type.named("com.orvane.dve.components.controllers.InputControllerComponent")
        .extends<TickedComponent>()
        .field("velocityReference", &Self::velocityReference)
        .typeHint(classOf<PointObject>().name())
        .field("speed", &Self::speed)
        .field("directionAngle", &Self::directionAngle)
        .field("velocityDirection", &Self::velocityDirection);
}

void InputControllerComponent::onTick(double /*deltaTime*/)
{
    const Point direction = *velocityDirection;
    if (direction.y > 0)
        directionAngle = -40;
    else if (direction.y < 0)
        directionAngle = 140;
    else if (direction.x > 0)
        directionAngle = 230;
    else if (direction.x < 0)
        directionAngle = 50;

    // A zero direction is written too, so the velocity becomes zero while the angle stays.
    if (velocityReference && owner())
        owner()->setProperty(velocityReference, direction * speed);
}

} // namespace dve
