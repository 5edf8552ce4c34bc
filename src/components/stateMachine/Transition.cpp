/*
 * Describes the always open transition to the class system and checks its target against a table
 * of states. `PropertyTransition` runs this check before the one for its own condition.
 */
#include "components/stateMachine/Transition.h"

#include "engine/serialization/Serializer.h"

namespace dve {

void Transition::describe(ClassBuilder<Transition>& type)
{
    type.named("com.dorvik.components.stateMachine.Transition")
        .implements<ITransition>()
        .constructor([](Text target) { return makeRef<Transition>(std::move(target)); }, {nullptr})
        .property("targetState", &Transition::targetState, &Transition::setTargetState)
        .keepsPlace(&Transition::_targetPlace);
}

void Transition::check(IEntity& /*entity*/, const StateTable& machine, const Text& machineName,
                       Name from) const
{
    // Without a place in a file there is nothing to point the report at, and an empty target
    // counts as not given.
    if (!_targetPlace || _targetState.empty() || machine.getState(_targetState.toName()))
        return;
    Serializer::instance().reportFault(_targetPlace,
                                       fmt::format("the transition from {} is never taken: {}", from,
                                                   machine.lacksState(machineName, _targetState)));
}

} // namespace dve
