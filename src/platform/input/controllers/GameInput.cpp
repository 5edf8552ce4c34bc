/*
 * Keeps the list of controllers and changes it before dispatching the event, so a listener that
 * reads devices() already sees the new state.
 */
#include "platform/input/controllers/GameInput.h"

#include "foundation/Lists.h"

namespace dve {

GameInput& GameInput::instance()
{
    return Runtime::get<GameInput>();
}

void GameInput::addDevice(Ref<GameInputDevice> device)
{
    _devices.push_back(device);
    dispatchEvent(makeRef<GameInputEvent>(GameInputEvent::DEVICE_ADDED, device));
}

void GameInput::removeDevice(Ref<GameInputDevice> device)
{
    if (eraseLast(_devices, device))
        dispatchEvent(makeRef<GameInputEvent>(GameInputEvent::DEVICE_REMOVED, device));
}

} // namespace dve
