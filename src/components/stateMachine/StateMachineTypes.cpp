/*
 * Hands the machine, state and transition types to the class registry in one call, grouped as
 * machines with their event, then states, then transitions. A new state or transition class needs
 * its own entry in these lists, since nothing here finds types by itself.
 */
#include "components/stateMachine/StateMachineTypes.h"

#include "components/stateMachine/BasicState.h"
#include "components/stateMachine/BasicThinkingState.h"
#include "components/stateMachine/DeathState.h"
#include "components/stateMachine/DelayState.h"
#include "components/stateMachine/FSMComponent.h"
#include "components/stateMachine/Machine.h"
#include "components/stateMachine/MachineDescription.h"
#include "components/stateMachine/PropertyTransition.h"
#include "components/stateMachine/ThinkingMachineInstance.h"
#include "components/stateMachine/Transition.h"
#include "components/stateMachine/TransitionEvent.h"
#include "foundation/reflection/ClassRegistry.h"

namespace dve {

void registerStateMachineTypes(ClassRegistry& registry)
{
    registry.add<FSMComponent, Machine, MachineDescription, ThinkingMachineInstance, TransitionEvent>();
    registry.add<BasicState, BasicThinkingState, DeathState, DelayState>();
    registry.add<PropertyTransition, Transition>();
}

} // namespace dve
