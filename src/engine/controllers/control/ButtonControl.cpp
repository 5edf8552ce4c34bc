/*
 * Derives button state by comparing `held` before and after a change, and dates the flip by the
 * manager's clock.
 */
#include "engine/controllers/control/ButtonControl.h"

#include "engine/controllers/ControllerInputManager.h"

namespace dve {

void ButtonControl::describe(ClassBuilder<ButtonControl>& type)
{
    type.named("com.kvo.engine.controllers.control.ButtonControl")
        .extends<GameControl>()
        .property("pressed", &ButtonControl::pressed)
        .property("released", &ButtonControl::released)
        .property("held", &ButtonControl::held)
        .property("changed", &ButtonControl::changed);
}

void ButtonControl::reset()
{
    GameControl::reset();
    _changed = false;
}

void ButtonControl::onChange()
{
    // Must be read before the base takes the new value. With bounds 0.5 and 1, going from 0.2 to
    // 0.7 sets the flag, and from 0.7 to 0.9 clears it.
    const bool wasHeld = held();
    GameControl::onChange();
    _changed = held() != wasHeld;
}

bool ButtonControl::hasJustFlipped() const
{
    // For a flip dated 1.0, a tick to 1.5 makes `previous` 1.0, which still passes; the tick after
    // makes it 1.5 and ends the state.
    return _changed && updatedAt >= ControllerInputManager::previous();
}

} // namespace dve
