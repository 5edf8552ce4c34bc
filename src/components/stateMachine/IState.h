#pragma once

#include "foundation/Object.h"

namespace dve {

class IMachine;

/// A state of a machine. Several machines may share it, so each call says which one is asking.
class IState {
    DVE_INTERFACE(IState, "com.dorvik.components.stateMachine.IState")

public:
    virtual void enter(IMachine& machine) = 0;
    virtual void tick(IMachine& machine) = 0;
    /// The machine already reports its next state as current.
    virtual void exit(IMachine& machine) = 0;
};

} // namespace dve
