#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Brings back the time scale from before the latest pause.
class UnPauseGameAction : public BaseAction {
    DVE_CLASS(UnPauseGameAction)

public:
    Value execute() override;

    /// Also brings back the master volume.
    bool unPauseSound = false;
};

} // namespace dve
