#pragma once

#include "components/stateMachine/BasicState.h"

namespace dve {

/// A state that destroys the machine's entity.
class DeathState : public BasicState {
    DVE_CLASS(DeathState)

public:
    /// An `Error` when the machine's property bag is no entity.
    void enter(IMachine& machine) override;
};

} // namespace dve
