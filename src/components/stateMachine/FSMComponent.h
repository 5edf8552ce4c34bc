#pragma once

#include "components/stateMachine/Machine.h"
#include "engine/components/TickedComponent.h"

namespace dve {

/// Gives an entity a state machine, and ticks it.
class FSMComponent : public TickedComponent {
    DVE_CLASS(FSMComponent)

public:
    const Ref<Machine>& stateMachine() const { return _stateMachine; }
    void setStateMachine(Ref<Machine> machine);

    /// The name of the machine's state. A write of a name that no state has changes nothing, and throws; a
    /// write of what is no text, through the property, changes nothing.
    Text currentState() const { return _stateMachine ? _stateMachine->currentStateName() : Text(); }
    void setCurrentState(Name name);

    void onTick(double deltaTime) override;

    /// Holds the transitions back; the state can still be written.
    bool paused = false;

protected:
    void onAdd() override;
    void onRemove() override;

private:
    void bindMachineTo(IEntity* entity) const;

    Ref<Machine> _stateMachine = makeRef<Machine>();
};

} // namespace dve
