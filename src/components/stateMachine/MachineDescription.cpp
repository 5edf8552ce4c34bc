/*
 * Publishes a component that carries a table of states, with methods to add states and look them
 * up, but with no tick or current state.
 */
#include "components/stateMachine/MachineDescription.h"

namespace dve {

void MachineDescription::describe(ClassBuilder<MachineDescription>& type)
{
    type.named("com.dorvik.components.stateMachine.MachineDescription").extends<EntityComponent>();
    describeTable(type);
    type.method("addState", &MachineDescription::addState)
        .method("getState", &MachineDescription::getState)
        .method("getStateName", &MachineDescription::getStateName);
}

} // namespace dve
