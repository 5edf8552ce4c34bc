#pragma once

#include "foundation/events/Signal.h"
#include "foundation/reflection/Reflection.h"

namespace dve {

/// One button or axis of a device, such as "BUTTON_4" or "AXIS_0".
class GameInputControl final : public Object {
    DVE_CLASS(GameInputControl)

public:
    explicit GameInputControl(Text id) : _id(std::move(id)) {}

    const Text& id() const { return _id; }
    double value() const { return _value; }
    double minValue() const { return _id.str().starts_with("AXIS") ? -1 : 0; }
    double maxValue() const { return 1; }

    Signal<> changed;

private:
    friend class GameInputDevice;

    Text _id;
    double _value = 0;
};

/// A game controller as the platform sees it: a name and a list of controls.
class GameInputDevice final : public Object {
    DVE_CLASS(GameInputDevice)

public:
    GameInputDevice(Text id, Text name, const std::vector<std::string>& controlIds);

    const Text& id() const { return _id; }
    const Text& name() const { return _name; }
    const std::vector<Ref<GameInputControl>>& controls() const { return _controls; }
    /// The last control with that id, or null.
    GameInputControl* findControl(std::string_view id) const;

    /// Moves a control, if the device is enabled and has it.
    void setValue(std::string_view controlId, double value);

    bool enabled = false;

private:
    Text _id;
    Text _name;
    std::vector<Ref<GameInputControl>> _controls;
};

} // namespace dve
