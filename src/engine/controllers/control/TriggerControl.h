#pragma once

#include "engine/controllers/control/ButtonControl.h"

namespace dve {

/// A button that also tells how far it is pulled.
class TriggerControl final : public ButtonControl {
    DVE_CLASS(TriggerControl)

public:
    TriggerControl(GameController* controller, GameInputControl* control) : ButtonControl(controller, control)
    {
    }

    double distance() const { return value; }
};

} // namespace dve
