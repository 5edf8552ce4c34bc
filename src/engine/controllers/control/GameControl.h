#pragma once

#include "platform/input/controllers/GameInputDevice.h"

namespace dve {

class GameController;

/// Follows one control of a device, and knows when it last changed.
class GameControl : public Object {
    DVE_CLASS(GameControl)

public:
    /// Without a device's control the value stays 0.
    GameControl(GameController* controller, GameInputControl* control);

    virtual void reset();
    Text controlId() const { return _control ? _control->id() : "Unknown"; }
    GameController* controller() const { return _controller.get(); }

    double value = 0;
    /// `ControllerInputManager::now()` at the latest change.
    double updatedAt = 0;

protected:
    virtual void onChange();

private:
    Weak<GameController> _controller;
    Ref<GameInputControl> _control;
};

} // namespace dve
