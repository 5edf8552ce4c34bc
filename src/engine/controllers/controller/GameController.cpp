/*
 * Gives layouts the helpers that turn id numbers into bound controls. A helper formats the number
 * into an id, looks it up in the device and wraps the result in a control object, which a layout
 * keeps in its fields. `resetControls` later resets the common controls together with the layout's
 * own.
 */
#include "engine/controllers/controller/GameController.h"

namespace dve {

void GameController::describe(ClassBuilder<GameController>& type)
{
    type.named("com.kvo.engine.controllers.controller.GameController")
        .property("device", &GameController::device)
        .field("removed", &GameController::removed)
        .method("enable", &GameController::enable)
        .method("disable", &GameController::disable)
        .method("remove", &GameController::remove)
        .method("reset", &GameController::reset);
}

void GameController::reset()
{
    throw Error("You must implement reset in each GameController subclass");
}

// A virtual call made in a constructor reaches no further than that constructor's class, so a
// layout has to call this from its own; from the base's it would end in this error.
void GameController::bindControls()
{
    throw Error("You must implement bindControls in each GameController subclass");
}

Ref<ButtonControl> GameController::button(int number)
{
    // A control object is made even when the device lacks the id, and then its value stays 0. A
    // null field means instead that nothing was bound.
    return makeRef<ButtonControl>(this, rawButton(number));
}

Ref<ButtonControl> GameController::axisHalf(int number, int sign)
{
    return JoystickControl::axisHalf(this, rawAxis(number), sign);
}

void GameController::bindShoulders(int left, int right)
{
    leftButton = button(left);
    rightButton = button(right);
}

void GameController::bindTriggers(int left, int right)
{
    // Triggers are looked up by button id, not by axis id.
    leftTrigger = makeRef<TriggerControl>(this, rawButton(left));
    rightTrigger = makeRef<TriggerControl>(this, rawButton(right));
}

void GameController::bindSticks(StickIds left, StickIds right, YAxis yAxis)
{
    const auto stick = [&](StickIds ids) {
        return makeRef<JoystickControl>(this, rawAxis(ids.x), rawAxis(ids.y), rawButton(ids.button),
                                        yAxis == YAxis::Reversed);
    };
    leftStick = stick(left);
    rightStick = stick(right);
}

void GameController::bindDPad(int up, int down, int left, int right)
{
    dPadUp = button(up);
    dPadDown = button(down);
    dPadLeft = button(left);
    dPadRight = button(right);
}

void GameController::bindStandardCommonControls()
{
    bindShoulders(102, 103);
    bindTriggers(104, 105);
    // The left stick takes AXIS_0, AXIS_1 and BUTTON_106, the right one AXIS_11, AXIS_14 and
    // BUTTON_107.
    bindSticks({0, 1, 106}, {11, 14, 107}, YAxis::Reversed);
    bindDPad(19, 20, 21, 22);
}

void GameController::resetControls(std::initializer_list<Ref<ButtonControl>> own) const
{
    const std::initializer_list<Ref<ButtonControl>> common = {
        leftButton, rightButton, leftTrigger, rightTrigger, leftStick,
        rightStick, dPadUp,      dPadDown,    dPadLeft,     dPadRight};
    // A layout may leave fields null, so each one is tested before its reset.
    for (const auto& controls : {own, common})
        for (const Ref<ButtonControl>& control : controls)
            if (control)
                control->reset();
}

GameInputControl* GameController::rawButton(int number) const
{
    // The number 19 becomes "BUTTON_19"; `hasButton` takes a null result as a missing button.
    return _device->findControl(fmt::format("BUTTON_{}", number));
}

GameInputControl* GameController::rawAxis(int number) const
{
    return _device->findControl(fmt::format("AXIS_{}", number));
}

} // namespace dve
