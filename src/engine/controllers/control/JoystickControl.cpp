/*
 * Builds a stick from two axes and a press button. An axis is followed three times: once for its
 * plain value, and once for each half that is read as a direction button.
 */
#include "engine/controllers/control/JoystickControl.h"

#include "engine/DVUtil.h"

#include <numbers>

namespace dve {

void JoystickControl::describe(ClassBuilder<JoystickControl>& type)
{
    using Self = JoystickControl;
    type.named("com.kvo.engine.controllers.control.JoystickControl")
        .extends<ButtonControl>()
        .property("left", &Self::left)
        .property("right", &Self::right)
        .property("up", &Self::up)
        .property("down", &Self::down)
        .property("x", &Self::x)
        .property("y", &Self::y)
        .property("angle", &Self::angle)
        .property("distance", &Self::distance)
        .staticProperty("JOYSTICK_THRESHOLD", [] { return JOYSTICK_THRESHOLD; });
}

Ref<ButtonControl> JoystickControl::axisHalf(GameController* controller, GameInputControl* axis, int sign)
{
    // A sign of 0 counts as positive. The halves run from -1 to -0.5 and from 0.5 to 1, so the
    // middle belongs to neither.
    return sign < 0 ? makeRef<ButtonControl>(controller, axis, -1, -JOYSTICK_THRESHOLD)
                    : makeRef<ButtonControl>(controller, axis, JOYSTICK_THRESHOLD, 1);
}

// With a reversed y axis the negative half is up: a raw -0.8 holds `_up`, and `y` gives 0.8.
JoystickControl::JoystickControl(GameController* controller, GameInputControl* xAxis, GameInputControl* yAxis,
                                 GameInputControl* button, bool reversedY)
    : ButtonControl(controller, button), _xAxis(makeRef<GameControl>(controller, xAxis)),
      _yAxis(makeRef<GameControl>(controller, yAxis)), _left(axisHalf(controller, xAxis, -1)),
      _right(axisHalf(controller, xAxis, 1)), _up(axisHalf(controller, yAxis, reversedY ? -1 : 1)),
      _down(axisHalf(controller, yAxis, reversedY ? 1 : -1)), _reversedY(reversedY)
{
}

double JoystickControl::angle() const
{
    // The quarter turn moves zero from right to down. For x -1 and y -1 it gives -135 + 90 = -45,
    // so results can be negative. A centred stick gives 90, as a push to the right does;
    // `distance` tells them apart.
    return DVUtil::getDegreesFromRadians(std::atan2(y(), x()) + std::numbers::pi / 2);
}

double JoystickControl::distance() const
{
    // The corner at x 1 and y 1 would give about 1.41, hence the cap.
    return std::min(1.0, std::sqrt(x() * x() + y() * y()));
}

bool JoystickControl::held() const
{
    // One axis must reach the threshold by itself: x 0.4 and y 0.4 do not count as held, though
    // the distance is about 0.57.
    return ButtonControl::held() || _left->held() || _right->held() || _up->held() || _down->held();
}

} // namespace dve
