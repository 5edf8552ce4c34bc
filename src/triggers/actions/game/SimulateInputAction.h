#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Presses a key as if the player had.
class SimulateInputAction : public BaseAction {
    DVE_CLASS(SimulateInputAction)

public:
    Value execute() override;
    void stop() override;
    void destroy() override;

    int keyCode = 0;
    /// Lets the key come up when the action is stopped, or destroyed while it holds the key.
    bool autoKeyUp = false;

private:
    void releaseKey();

    bool _holdsKey = false;
};

} // namespace dve
