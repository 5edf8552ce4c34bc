#pragma once

#include "engine/controllers/control/ButtonControl.h"

namespace dve {

/// An analogue stick. As a button it is the stick's press, and it is also held while pushed any way.
class JoystickControl final : public ButtonControl {
    DVE_CLASS(JoystickControl)

public:
    static constexpr double JOYSTICK_THRESHOLD = 0.5;

    /// The button that an axis is while it is pushed past the threshold, to the side of the sign.
    static Ref<ButtonControl> axisHalf(GameController* controller, GameInputControl* axis, int sign);

    JoystickControl(GameController* controller, GameInputControl* xAxis, GameInputControl* yAxis,
                    GameInputControl* button, bool reversedY = false);

    double x() const { return _xAxis->value; }
    /// Up is positive.
    double y() const { return _reversedY ? -_yAxis->value : _yAxis->value; }
    /// In degrees: 0 is down, 90 right, 180 up.
    double angle() const;
    /// From the centre, at most 1.
    double distance() const;
    bool held() const override;

    const Ref<ButtonControl>& left() const { return _left; }
    const Ref<ButtonControl>& right() const { return _right; }
    const Ref<ButtonControl>& up() const { return _up; }
    const Ref<ButtonControl>& down() const { return _down; }

private:
    Ref<GameControl> _xAxis, _yAxis;
    Ref<ButtonControl> _left, _right, _up, _down;
    bool _reversedY;
};

} // namespace dve
