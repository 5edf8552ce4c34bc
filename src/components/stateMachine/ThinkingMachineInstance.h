#pragma once

#include "components/stateMachine/BaseMachine.h"
#include "components/stateMachine/MachineDescription.h"
#include "engine/components/ThinkingComponent.h"

namespace dve {

/// A machine that is not ticked: it sleeps for the duration of each state, then tries that state's
/// transitions once. It sends no transition events.
class ThinkingMachineInstance : public ThinkingComponent, public BaseMachine {
    DVE_CLASS(ThinkingMachineInstance)

public:
    void tick() override;
    /// Always an `Error`: the states belong to the description.
    void addState(Name name, const Ref<IState>& state) override;
    /// Warns of a failure.
    void setCurrentStateName(const Text& name);

    /// Moves the next think; one that would lie in the past comes at once.
    void setEnteredStateTime(double time);
    /// Of the current state's duration, in milliseconds; 0 for a state that has none.
    double timeRemaining();

    /// The machine's entity; a write is an `Error`.
    IPropertyBag* propertyBag() const override { return owner(); }
    void setPropertyBag(IPropertyBag* bag) override;

    Weak<MachineDescription> description;

private:
    const StateTable* table() const override { return description.get(); }
    void onStateChanged(const Ref<IState>& left, const Ref<IState>& entered) override;
    bool isStateDue() override { return timeRemaining() <= 0; }

    void tickAfter(double milliseconds);
};

} // namespace dve
