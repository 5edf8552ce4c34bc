/*
 * Describes the keyed state to reflection, with a key property that goes through the state's own
 * accessors.
 */
#include "states/BasicInputState.h"

namespace dve {

void BasicInputState::describe(ClassBuilder<BasicInputState>& type)
{
    type.named("com.orvane.dve.states.BasicInputState")
        .extends<BasicState>()
        .implements<IKeyedState>()
        .property("key", &BasicInputState::key, &BasicInputState::setKey);
}

} // namespace dve
