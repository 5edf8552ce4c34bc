#pragma once

#include "components/stateMachine/Transition.h"

namespace dve {

/// A transition that is open in the tick in which the current state's key comes up.
class KeyUpTransition final : public Transition {
    DVE_CLASS(KeyUpTransition)

public:
    using Transition::Transition;

    bool evaluate(IMachine* machine) override;
};

} // namespace dve
