#pragma once

#include "foundation/Runtime.h"
#include "foundation/events/EventDispatcher.h"
#include "platform/input/controllers/GameInputDevice.h"

namespace dve {

class ManualGameInput;

/// A game controller was plugged in or out.
class GameInputEvent final : public Event {
public:
    static inline const Name DEVICE_ADDED{"deviceAdded"};
    static inline const Name DEVICE_REMOVED{"deviceRemoved"};

    GameInputEvent(Name type, Ref<GameInputDevice> device) : Event(type), device(std::move(device)) {}

    const Ref<GameInputDevice> device;
};

/// The game controllers that are plugged in. It dispatches `GameInputEvent`s between frames.
///
/// Only a window's host installs the form that reaches real devices.
class GameInput : public EventDispatcher {
public:
    using DefaultForm = ManualGameInput;

    static GameInput& instance();

    virtual bool isSupported() const = 0;
    /// Starts to look for devices.
    virtual void open() = 0;

    /// In the order of their coming.
    const std::vector<Ref<GameInputDevice>>& devices() const { return _devices; }

protected:
    void addDevice(Ref<GameInputDevice> device);
    void removeDevice(Ref<GameInputDevice> device);

private:
    std::vector<Ref<GameInputDevice>> _devices;
};

/// Has only the devices that it is given, for tests and the driver.
class ManualGameInput final : public GameInput {
public:
    bool isSupported() const override { return supported; }
    void open() override {}

    using GameInput::addDevice;
    using GameInput::removeDevice;

    bool supported = true;
};

} // namespace dve
