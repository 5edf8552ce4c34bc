#include "components/stateMachine/Transition.h"

namespace dve {

void Transition::describe(ClassBuilder<Transition>& type)
{
    type.named("com.dorvik.components.stateMachine.Transition")
        .implements<ITransition>()
        .constructor([](Text target) { return makeRef<Transition>(std::move(target)); }, {nullptr})
        .property("targetState", &Transition::targetState, &Transition::setTargetState);
}

} // namespace dve
