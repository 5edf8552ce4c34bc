#pragma once

#include "engine/controllers/control/JoystickControl.h"
#include "engine/controllers/control/TriggerControl.h"

namespace dve {

/// The base of the layouts, each of which gives names to the controls of one family of devices.
///
/// A layout calls `bindControls` from its constructor. A field that it leaves unbound is null.
class GameController : public Object {
    DVE_CLASS(GameController)

public:
    void enable() { _device->enabled = true; }
    void disable() { _device->enabled = false; }
    void remove() { removed = true; }
    virtual void reset();

    const Ref<GameInputDevice>& device() const { return _device; }

    bool removed = false;

    // What every layout has.
    Ref<ButtonControl> leftButton, rightButton;
    Ref<ButtonControl> leftTrigger, rightTrigger;
    Ref<JoystickControl> leftStick, rightStick;
    Ref<ButtonControl> dPadUp, dPadDown, dPadLeft, dPadRight;

protected:
    /// The numbers in the ids of a stick's two axes and its button.
    struct StickIds {
        int x, y, button;
    };
    enum class YAxis { Plain, Reversed };

    explicit GameController(Ref<GameInputDevice> device) : _device(std::move(device)) {}

    /// Describes what every layout has, at its place among the fields of one.
    template <class Layout>
    static ClassBuilder<Layout>& describeCommonControls(ClassBuilder<Layout>& type)
    {
        return type.field("leftButton", &Layout::leftButton)
            .field("leftTrigger", &Layout::leftTrigger)
            .field("leftStick", &Layout::leftStick)
            .field("rightButton", &Layout::rightButton)
            .field("rightTrigger", &Layout::rightTrigger)
            .field("rightStick", &Layout::rightStick)
            .field("dPadUp", &Layout::dPadUp)
            .field("dPadDown", &Layout::dPadDown)
            .field("dPadLeft", &Layout::dPadLeft)
            .field("dPadRight", &Layout::dPadRight);
    }

    virtual void bindControls();

    // These take the numbers in the device's ids: 4 for "BUTTON_4", 0 for "AXIS_0".
    bool hasButton(int number) const { return rawButton(number) != nullptr; }
    Ref<ButtonControl> button(int number);
    Ref<ButtonControl> axisHalf(int number, int sign);
    void bindShoulders(int left, int right);
    void bindTriggers(int left, int right);
    void bindSticks(StickIds left, StickIds right, YAxis yAxis);
    void bindDPad(int up, int down, int left, int right);
    /// The common controls of a pad whose system reports the standard gamepad key codes, in which the face
    /// buttons start at 96 and the D-pad at 19.
    void bindStandardCommonControls();

    /// Resets the common controls and these, where they are bound.
    void resetControls(std::initializer_list<Ref<ButtonControl>> own) const;

private:
    GameInputControl* rawButton(int number) const;
    GameInputControl* rawAxis(int number) const;

    Ref<GameInputDevice> _device;
};

} // namespace dve
