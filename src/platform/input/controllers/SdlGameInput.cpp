/*
 * Follows SDL's controller events and keeps one device for each open pad. `open` starts the
 * subsystem, subscribes to system events and opens the pads already connected; from then on
 * onSystemEvent adds, removes or moves them. The map ties SDL's instance id to the handle, the
 * profile and the device.
 */
#include "platform/input/controllers/SdlGameInput.h"

#include "platform/stage/SystemEvents.h"

#include <SDL.h>

namespace dve {

SdlGameInput::~SdlGameInput()
{
    // Closes the handles while the subsystem still runs; left to the member's own destruction,
    // they would be closed after it had quit.
    _pads.clear();
    if (_state == State::Open)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGameInput::open()
{
    // A failed start is final: a later call returns here too.
    if (_state != State::Closed)
        return;
    _state = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 ? State::Open : State::Failed;
    if (_state == State::Failed)
        return;
    SystemEvents::instance().received.add({this, &SdlGameInput::onSystemEvent});
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        openPad(index);
}

void SdlGameInput::onSystemEvent(const SDL_Event& event)
{
    switch (event.type) {
    // Here `which` is a device index, but in the other events it is an instance id.
    case SDL_CONTROLLERDEVICEADDED:
        return openPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        return closePad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return moveControl(event.cbutton.which, event);
    case SDL_CONTROLLERAXISMOTION:
        return moveControl(event.caxis.which, event);
    }
}

void SdlGameInput::openPad(int deviceIndex)
{
    // SDL also announces the pads that were there from the start.
    const int instanceId = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad already in the map is not opened twice. SDL gives null for a joystick that it cannot
    // treat as a game controller.
    SDL_GameController* handle = _pads.contains(instanceId) ? nullptr : SDL_GameControllerOpen(deviceIndex);
    if (!handle)
        return;
    const char* name = SDL_GameControllerName(handle);
    const PadProfile& profile = PadProfile::of(SDL_GameControllerGetType(handle), name ? name : "");
    const Ref<GameInputDevice> device = profile.makeDevice(std::to_string(instanceId));
    _pads[instanceId] = {{handle, SDL_GameControllerClose}, &profile, device};
    addDevice(device);
}

void SdlGameInput::closePad(int instanceId)
{
    // The extracted entry keeps the device and the handle alive until removeDevice returns. An id
    // that was never opened yields an empty entry.
    if (const auto pad = _pads.extract(instanceId))
        removeDevice(pad.mapped().device);
}

void SdlGameInput::moveControl(int instanceId, const SDL_Event& event)
{
    if (const auto pad = _pads.find(instanceId); pad != _pads.end())
        pad->second.profile->apply(event, *pad->second.device);
}

} // namespace dve
