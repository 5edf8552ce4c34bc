/*
 * Keeps a controller's controls and signals their movement. The constructor makes one control for
 * each id, in the given order and at value 0; setValue looks one up through findControl and
 * dispatches that control's own signal.
 */
#include "platform/input/controllers/GameInputDevice.h"

namespace dve {

void GameInputControl::describe(ClassBuilder<GameInputControl>& type)
{
    type.named("GameInputControl")
        .property("id", &GameInputControl::id)
        .property("value", &GameInputControl::value)
        .property("minValue", &GameInputControl::minValue)
        .property("maxValue", &GameInputControl::maxValue);
}

void GameInputDevice::describe(ClassBuilder<GameInputDevice>& type)
{
    type.named("GameInputDevice")
        .property("id", &GameInputDevice::id)
        .property("name", &GameInputDevice::name)
        .property("controls", &GameInputDevice::controls)
        .field("enabled", &GameInputDevice::enabled);
}

GameInputDevice::GameInputDevice(Text id, Text name, const std::vector<std::string>& controlIds)
    : _id(std::move(id)), _name(std::move(name))
{
    for (const std::string& controlId : controlIds)
        _controls.push_back(makeRef<GameInputControl>(controlId));
}

GameInputControl* GameInputDevice::findControl(std::string_view id) const
{
    // Searching from the back lets the later of two controls with the same id win.
    const auto found = std::find_if(_controls.rbegin(), _controls.rend(),
                                    [&](const auto& control) { return control->id().str() == id; });
    return found == _controls.rend() ? nullptr : found->get();
}

void GameInputDevice::setValue(std::string_view controlId, double value)
{
    GameInputControl* control = findControl(controlId);
    // A disabled device keeps its old values, since nothing is stored unless `enabled` holds. The
    // exchange stores the value before any listener runs: going from 0 to 1 dispatches, a second 1
    // does not.
    if (enabled && control && std::exchange(control->_value, value) != value)
        control->changed.dispatch();
}

} // namespace dve
