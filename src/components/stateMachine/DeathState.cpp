/*
 * Destroys the entity that serves as the machine's property bag as soon as the state is entered.
 */
#include "components/stateMachine/DeathState.h"

#include "engine/entity/IEntity.h"

namespace dve {

void DeathState::describe(ClassBuilder<DeathState>& type)
{
    type.named("com.dorvik.components.stateMachine.DeathState").extends<BasicState>();
}

// A missing bag fails the cast too, and so throws. The base `enter` is not called, so `enterEvent`
// is not dispatched.
void DeathState::enter(IMachine& machine)
{
    auto* entity = dynamic_cast<IEntity*>(machine.propertyBag());
    if (!entity)
        throw Error("Cannot call Destroy on a non-entity!");
    entity->destroy();
}

} // namespace dve
