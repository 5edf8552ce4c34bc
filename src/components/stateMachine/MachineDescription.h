#pragma once

#include "components/stateMachine/StateTable.h"
#include "engine/entity/EntityComponent.h"

namespace dve {

/// A table of states that any number of thinking machines share.
class MachineDescription : public EntityComponent, public StateTable {
    DVE_CLASS(MachineDescription)

protected:
    void onAdd() override { checkStates(*owner(), name()); }
};

} // namespace dve
