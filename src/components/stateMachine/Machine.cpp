/*
 * Runs a machine over its own table of states and announces each change as a `TransitionEvent`.
 * While the entity has no owning group, events wait in a queue, and later ticks deliver them one
 * at a time before the current state gets its tick.
 */
#include "components/stateMachine/Machine.h"

#include "engine/entity/IEntity.h"

namespace dve {

void Machine::describe(ClassBuilder<Machine>& type)
{
    type.named("com.dorvik.components.stateMachine.Machine");
    describeTable(type);
    describeMachine(type);
    type.property("enteredStateTime", &Machine::enteredStateTime)
        .property("propertyBag", &Machine::propertyBag, &Machine::setPropertyBag)
        .editorIgnore()
        .method("addState", &Machine::addState)
        .method("removeState", &Machine::removeState);
}

void Machine::tick()
{
    // Listeners and states run below and may drop the machine.
    const Ref<Object> keepAlive = this;
    if (!_pendingNotifications.empty() && canNotify()) {
        const Ref<TransitionEvent> oldest = _pendingNotifications.front();
        // Taken off the queue before listeners hear it, so a tick made from within a listener
        // cannot deliver it again.
        _pendingNotifications.erase(_pendingNotifications.begin());
        notify(oldest);
    }
    _hasTicked = true;
    tickCurrentState();
}

void Machine::removeState(Name name)
{
    const Ref<IState> removed = getState(name);
    if (!removed)
        return;
    const Ref<Object> keepAlive = this;
    // Cleared first, so that the machine does not fall back to the very state being removed.
    if (defaultState.toName() == name)
        defaultState = nullptr;
    if (_current == removed)
        setCurrentState(defaultState.toName());
    // Erased only after the change, because `onStateChanged` looks up the name of the state left
    // in this table.
    if (states)
        states->members().erase(name);
    // Still current means that there was no default state to go to. The state is then left without
    // a successor, and no transition event is made.
    if (_current == removed) {
        _previous = std::exchange(_current, nullptr);
        removed->exit(*this);
    }
}

void Machine::setCurrentStateName(const Text& name)
{
    if (!setCurrentState(name.toName()) && _hasTicked)
        warnOfFailedChange(name);
}

void Machine::onStateChanged(const Ref<IState>& left, const Ref<IState>& entered)
{
    // Without a property bag the change is neither announced nor queued.
    if (!_propertyBag)
        return;
    const auto event = makeRef<TransitionEvent>(TransitionEvent::TRANSITION);
    event->oldState = left;
    // Both names are looked up now, since the table may have changed by the time a queued event is
    // delivered.
    event->oldStateName = getStateName(left.get());
    event->newState = entered;
    event->newStateName = getStateName(entered.get());
    if (canNotify())
        notify(event);
    else
        _pendingNotifications.push_back(event);
}

// A group takes a member only by becoming its owning group, so its other members need no look.
bool Machine::canNotify() const
{
    const auto* entity = dynamic_cast<const IEntity*>(_propertyBag.get());
    return entity && entity->owningGroup();
}

} // namespace dve
