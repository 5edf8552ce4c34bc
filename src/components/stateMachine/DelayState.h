#pragma once

#include "components/stateMachine/BasicState.h"

namespace dve {

/// A state that lets a number of ticks pass before it tries its transitions.
class DelayState : public BasicState {
    DVE_CLASS(DelayState)

public:
    void enter(IMachine& machine) override;
    void tick(IMachine& machine) override;

    double delay = 0;
    /// By how many ticks chance may shorten or lengthen the delay.
    double variance = 0;
    int delayRemaining = 0;
};

} // namespace dve
