#pragma once

#include "components/stateMachine/IState.h"

namespace dve {

/// A state that wants no tick until some time has passed.
class IThinkingState : public virtual IState {
    DVE_INTERFACE(IThinkingState, "com.dorvik.components.stateMachine.IThinkingState")

public:
    /// In virtual milliseconds.
    virtual int getDuration(IMachine& machine) = 0;
    /// The virtual time at which the state wants its next tick.
    virtual int getTimeForNextTick(IMachine& machine) = 0;
};

} // namespace dve
