/*
 * Opens a transition on the release of the key that the machine's current state holds at that
 * moment.
 */
#include "states/transitions/KeyUpTransition.h"

#include "components/stateMachine/IKeyedState.h"
#include "engine/DVE.h"
#include "engine/core/input/InputManager.h"

namespace dve {

void KeyUpTransition::describe(ClassBuilder<KeyUpTransition>& type)
{
    type.named("com.orvane.dve.states.transitions.KeyUpTransition")
        .extends<Transition>()
        .constructor([](Text target) { return makeRef<KeyUpTransition>(std::move(target)); }, {nullptr});
}

bool KeyUpTransition::evaluate(IMachine* machine)
{
    // Without a machine, a keyed current state or a key, the answer is false and the input manager
    // is not asked.
    const auto* state = machine ? dynamic_cast<IKeyedState*>(machine->getCurrentState()) : nullptr;
    return state && state->key() && DVE::inputManager().keyJustReleased(state->key()->keyCode());
}

} // namespace dve
