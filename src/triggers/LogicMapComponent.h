#pragma once

#include "triggers/TickedTriggerComponent.h"

namespace dve {

/// Follows a state machine, and runs the list of actions that is mapped to its state: the one-time actions at
/// entry, inside the change itself, and the persistent ones then and in every tick.
///
/// It knows only the changes that it hears, so a state entered before it began to listen is never run.
class LogicMapComponent final : public TickedTriggerComponent {
    DVE_CLASS(LogicMapComponent)

public:
    /// An `Array` of actions for each state name; null after the component's removal.
    const Ref<Dictionary>& logicMap() const { return _logicMap; }
    void setLogicMap(Ref<Dictionary> map);
    /// One record with `stateName` and `actions` for each mapped state.
    Ref<Array> actionsMap() const;

    const Text& currentState() const { return _currentState; }
    /// Stops the former state's list and runs the new one's, unless the state is current already.
    void setCurrentState(Text name);

    /// Both append to the state's list.
    void mapActionToState(const Ref<IAction>& action, Name state);
    void mapActionsToState(const ActionList& actions, Name state);
    bool isStateMapped(Name state) const { return listOf(state) != nullptr; }
    /// Moves a state's actions to the end of another's list.
    void changeStateTrigger(Name oldState, Name newState);
    /// Both destroy the actions that they take out.
    void removeStateMapping(Name state);
    void removeAction(Ref<IAction> action);

    void execute() override;
    void onTick(double) override { execute(); }

    /// The path of the machine's component; without one, the map listens to its own entity.
    Ref<PropertyReference> stateMachineReference;

private:
    void onAdd() override;
    void onRemove() override;

    void findMachine();
    void listenTo(IEntity* entity);
    void onSignal(const Value& message);
    void adoptActions();

    std::vector<Name> mappedStates() const;
    Ref<Array> listOf(Name state) const;
    Ref<Array> listForAdding(Name state);

    Ref<Dictionary> _logicMap = makeRef<Dictionary>();
    Text _currentState;
    /// Whether the current state's list has yet to run.
    bool _initialRun = true;
    Weak<IEntity> _machineEntity;
};

} // namespace dve
