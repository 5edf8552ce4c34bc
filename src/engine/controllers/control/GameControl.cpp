/*
 * Copies a device control's value whenever it signals a change, and stamps it with the manager's
 * clock.
 */
#include "engine/controllers/control/GameControl.h"

#include "engine/controllers/ControllerInputManager.h"
#include "engine/debug/Logger.h"

namespace dve {

void GameControl::describe(ClassBuilder<GameControl>& type)
{
    type.named("com.kvo.engine.controllers.control.GameControl")
        .field("value", &GameControl::value)
        .field("updatedAt", &GameControl::updatedAt)
        .property("controlId", &GameControl::controlId)
        .method("reset", &GameControl::reset);
}

GameControl::GameControl(GameController* controller, GameInputControl* control)
    : _controller(controller), _control(control)
{
    // `onChange` uses `_control` without a test, and relies on this condition for it.
    if (control)
        control->changed.add({this, &GameControl::onChange});
}

void GameControl::reset()
{
    // The subscription stays, so the next change fills both fields again.
    value = 0;
    updatedAt = 0;
}

void GameControl::onChange()
{
    value = _control->value();
    const std::string& id = _control->id().str();
    Logger::print(this, "Control ({}) Change Recieved Val = {}", id, Value(value));
    // Keeps small axis movements out of the second message: "AXIS_1" at 0.3 is left out, while
    // "BUTTON_4" passes at any value.
    if (id.find("AXIS") == std::string::npos || value > 0.5)
        Logger::print(this, "Control Changed With ID = {}", id);
    updatedAt = ControllerInputManager::now();
}

} // namespace dve
