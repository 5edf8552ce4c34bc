#pragma once

#include "foundation/values/Text.h"

namespace dve {

class IMachine;

/// A way out of a state.
class ITransition {
    DVE_INTERFACE(ITransition, "com.dorvik.components.stateMachine.ITransition")

public:
    virtual const Text& targetState() const = 0;
    virtual void setTargetState(Text name) = 0;
    /// Whether the machine is to take it now.
    virtual bool evaluate(IMachine* machine) = 0;
};

} // namespace dve
