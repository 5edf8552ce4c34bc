/*
 * Runs the actions that are mapped to the name of the current state, and learns that name from
 * transition events on an entity's signal bus. Registration makes this component the owner of the
 * mapped actions and looks up the machine, trying again later while nothing is found. A transition
 * goes through setCurrentState, which stops the old list, raises the first-run flag and executes
 * at once; later ticks execute with the flag down. Removal stops listening, destroys the mapped
 * actions and drops the map.
 */
#include "triggers/LogicMapComponent.h"

#include "components/stateMachine/TransitionEvent.h"
#include "engine/DVE.h"
#include "engine/debug/Logger.h"
#include "engine/serialization/Serializer.h"
#include "engine/util/ChainGuard.h"
#include "engine/util/Ownership.h"
#include "foundation/Lists.h"
#include "foundation/Scope.h"

namespace dve {

void LogicMapComponent::describe(ClassBuilder<LogicMapComponent>& type)
{
    using Self = LogicMapComponent;
    type.named("com.orvane.dve.triggers.LogicMapComponent")
        .extends<TickedComponent>()
        .field("stateMachineReference", &Self::stateMachineReference)
        .typeHint("com.dorvik.components.stateMachine.Machine")
        .property("logicMap", &Self::logicMap, &Self::setLogicMap)
        .property("currentState", &Self::currentState, [](Self& map, Text name) {
            // Maps can write each other's state in a circle that passes through no machine.
            if (const ChainGuard guard{&map, "set currentState"})
                map.setCurrentState(std::move(name));
        });
    // The shared C++ base has no class description of its own, so its properties are added to the
    // derived class here.
    describeTrigger(type);
    type.property("actionsMap", &Self::actionsMap)
        .method("isStateMapped", &Self::isStateMapped)
        .method("changeStateTrigger", &Self::changeStateTrigger)
        .method("removeStateMapping", &Self::removeStateMapping);
}

void LogicMapComponent::setLogicMap(Ref<Dictionary> map)
{
    _logicMap = std::move(map);
    adoptActions();
}

Ref<Array> LogicMapComponent::actionsMap() const
{
    const auto records = makeRef<Array>();
    for (const Name state : mappedStates())
        records->items.emplace_back(DynamicObject::of({{"stateName", state}, {"actions", listOf(state)}}));
    return records;
}

void LogicMapComponent::setCurrentState(Text name)
{
    // A repeated transition to the same state stops nothing and does not run the one-time actions
    // again.
    if (name == _currentState)
        return;
    // An action that is stopped or run below may destroy the entity; the reference keeps this
    // object's members valid until the method returns.
    const Ref<Object> keepAlive = this;
    stopActions(listOf(_currentState.toName()));
    // Name and flag are both set before execute, which picks the list by the one and the due
    // actions by the other.
    _currentState = std::move(name);
    _initialRun = true;
    execute();
}

void LogicMapComponent::mapActionToState(const Ref<IAction>& action, Name state)
{
    if (!action)
        return;
    // Duplicates are not filtered: an action that is mapped twice to a state is in its list twice.
    listForAdding(state)->items.emplace_back(action);
    action->setOwner(this);
}

void LogicMapComponent::mapActionsToState(const ActionList& actions, Name state)
{
    for (const Ref<IAction>& action : actions)
        mapActionToState(action, state);
}

void LogicMapComponent::changeStateTrigger(Name oldState, Name newState)
{
    const Ref<Array> moved = listOf(oldState);
    if (!moved) {
        Logger::warn(this, "changeStateTrigger",
                     "There was no previous state by the name of [{}] mapped to any actions, exiting...",
                     oldState);
    } else if (oldState == newState) {
        Logger::warn(this, "changeStateTrigger", "The old and new state names can't be the same, exiting...");
    } else {
        _logicMap->members().erase(oldState);
        // With [a, b] under the old name and [c] under the new one, the new list becomes [c, a,
        // b]. The items are copied first, because both names may lead to the same array, which
        // would then grow while it is read.
        std::ranges::copy(std::vector(moved->items), std::back_inserter(listForAdding(newState)->items));
    }
}

void LogicMapComponent::removeStateMapping(Name state)
{
    // The reference keeps the list alive after its entry is erased, so the actions are destroyed
    // when the state is no longer mapped.
    const Ref<Array> removed = listOf(state);
    if (_logicMap)
        _logicMap->members().erase(state);
    destroyItems<IAction>(removed.get());
}

void LogicMapComponent::removeAction(Ref<IAction> action)
{
    // An action can be mapped to more than one state, so the search does not end at the first list
    // without it.
    for (const Name state : mappedStates())
        if (const Ref<Array> list = listOf(state); action && list && eraseLast(list->items, Value(action)))
            destroyAndDrop(action);
}

void LogicMapComponent::execute()
{
    // No state has been entered yet. The flag stays up, so ticks before the first transition do
    // not use up the first run.
    if (_currentState.empty())
        return;
    const Ref<Object> keepAlive = this;
    // The flag is read for each action: once one of them has changed the state, the one-time actions after it
    // belong to a state that has been left. A fault in the list ends the step, and the entry has been made.
    const ScopeExit entered([this] { _initialRun = false; });
    // For a one-time A and a persistent B, the first pass runs both and the next tick only B. A
    // state without a list lowers the flag too, so one-time actions mapped to it afterwards wait
    // for the next entry.
    forEachAction(listOf(_currentState.toName()), [this](IAction& action) { runIfDue(action, _initialRun); });
}

void LogicMapComponent::onAdd()
{
    TickedComponent::onAdd();
    adoptActions();
    Serializer::instance().checkPath(*owner(), stateMachineReference,
                                     Name("the logic map follows no state machine"), PathUse::InPlay);
    findMachine();
}

void LogicMapComponent::onRemove()
{
    // Listening ends first, so no transition heard from the machine can run a list while the lists
    // are being destroyed.
    listenTo(nullptr);
    for (const Name state : mappedStates())
        removeStateMapping(state);
    _logicMap = nullptr;
    TickedComponent::onRemove();
}

void LogicMapComponent::findMachine()
{
    // A retry that was queued with callLater can arrive after the component has been removed.
    if (!isRegistered())
        return;
    if (!stateMachineReference) {
        listenTo(owner());
        return;
    }
    // Only an empty result is tried again; a value that is no component ends the search without a
    // listener.
    const Value found = owner()->getProperty(stateMachineReference);
    if (found.isNone())
        DVE::callLater({this, &LogicMapComponent::findMachine});
    else if (const auto* machine = found.as<IEntityComponent>())
        listenTo(machine->owner());
}

void LogicMapComponent::listenTo(IEntity* entity)
{
    // The former entity is left before the new one is joined, so the map follows one entity at a
    // time; null only leaves.
    if (_machineEntity)
        _machineEntity->signalBus().remove({this, &LogicMapComponent::onSignal});
    _machineEntity = entity;
    if (entity)
        entity->signalBus().add({this, &LogicMapComponent::onSignal});
}

void LogicMapComponent::onSignal(const Value& message)
{
    const auto* event = message.as<TransitionEvent>();
    if (event && event->type() == TransitionEvent::TRANSITION && !event->newStateName.empty())
        setCurrentState(event->newStateName);
}

void LogicMapComponent::adoptActions()
{
    for (const Name state : mappedStates())
        setOwnerOfActions(listOf(state), this);
}

std::vector<Name> LogicMapComponent::mappedStates() const
{
    // The names are a separate list, so a caller may erase states while it loops, as onRemove
    // does.
    return _logicMap ? _logicMap->members().names() : std::vector<Name>();
}

Ref<Array> LogicMapComponent::listOf(Name state) const
{
    const Value* list = _logicMap ? _logicMap->members().find(state) : nullptr;
    // An entry that is no array counts as unmapped, and listForAdding then replaces it with a new
    // list.
    return list ? list->as<Array>() : nullptr;
}

Ref<Array> LogicMapComponent::listForAdding(Name state)
{
    if (!_logicMap)
        _logicMap = makeRef<Dictionary>();
    if (!isStateMapped(state))
        _logicMap->members().set(state, makeRef<Array>());
    return listOf(state);
}

} // namespace dve
