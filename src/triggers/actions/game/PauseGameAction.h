#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Sets the time scale to 0. Pausing a paused game keeps what the first pause remembered.
class PauseGameAction : public BaseAction {
    DVE_CLASS(PauseGameAction)

public:
    Value execute() override;

    /// Also sets the master volume to 0.
    bool pauseSound = false;
};

} // namespace dve
