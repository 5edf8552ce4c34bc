/*
 * Runs its whole list of actions each time its entity dispatches the chosen event. Registration
 * sets the actions' owner and adds the listener, and removal takes the listener off before it
 * destroys the actions. Direct calls of execute take the same path as an event but leave the
 * stored event unchanged.
 */
#include "triggers/TriggerComponent.h"

#include "engine/util/ChainGuard.h"
#include "engine/util/Ownership.h"
#include "triggers/ActionList.h"

namespace dve {

void TriggerComponent::describe(ClassBuilder<TriggerComponent>& type)
{
    using Self = TriggerComponent;
    type.named("com.dorvik.triggers.TriggerComponent")
        .extends<EntityComponent>()
        .implements<ITriggerComponent>()
        .field("eventType", &Self::eventType)
        .property("actions", &Self::actions, &Self::setActions)
        .typeHint(IAction::interfaceName)
        .property("event", &Self::event)
        .property("lastReturn", &Self::lastReturn)
        .method("execute", &Self::execute);
}

void TriggerComponent::setActions(Ref<Array> actions)
{
    _actions = std::move(actions);
    setOwnerOfActions(_actions, this);
}

void TriggerComponent::execute()
{
    const Ref<Object> keepAlive = this;
    // When the guard refuses the call, no action runs and the last result stays. Otherwise each
    // action overwrites it, so the last one's result remains.
    if (const ChainGuard guard{this, "execute"})
        forEachAction(_actions, [this](IAction& action) { _lastReturn = action.execute(); });
}

void TriggerComponent::onAdd()
{
    setOwnerOfActions(_actions, this);
    // With no event type there is nothing to listen to, and the actions run only when execute is
    // called directly.
    if (!eventType.empty())
        owner()->eventDispatcher().addEventListener(eventType.toName(), {this, &TriggerComponent::onEvent});
}

void TriggerComponent::onRemove()
{
    owner()->eventDispatcher().removeEventListenersOf(this);
    destroyItems<IAction>(_actions.get());
    _lastReturn = {};
}

void TriggerComponent::onEvent(Event& event)
{
    // The event is stored before the actions run, so they can read it from this component.
    _event = &event;
    execute();
}

} // namespace dve
