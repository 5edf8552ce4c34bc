#pragma once

#include "components/stateMachine/BaseMachine.h"
#include "components/stateMachine/TransitionEvent.h"

namespace dve {

/// A machine that is ticked, owns its states, and announces each change on its entity's signal bus.
class Machine : public Object, public BaseMachine, public StateTable {
    DVE_CLASS(Machine)

public:
    using BaseMachine::getState;
    using BaseMachine::getStateName;

    void tick() override;
    void addState(Name name, const Ref<IState>& state) override { StateTable::addState(name, state); }
    /// When the state is the current one, the machine goes to its default state, or is left without any.
    void removeState(Name name);
    /// Warns of a failure once the machine has ticked; before that its states may still be on their way.
    void setCurrentStateName(const Text& name);

    IPropertyBag* propertyBag() const override { return _propertyBag.get(); }
    void setPropertyBag(IPropertyBag* bag) override { _propertyBag = bag; }

private:
    const StateTable* table() const final { return this; }
    void onStateChanged(const Ref<IState>& left, const Ref<IState>& entered) override;

    bool canNotify() const;
    void notify(const Value& event) const { _propertyBag.lock()->signalBus().dispatch(event); }

    Weak<IPropertyBag> _propertyBag;
    bool _hasTicked = false;
    /// Changes made before the entity had a group, oldest first; each tick delivers one.
    std::vector<Ref<TransitionEvent>> _pendingNotifications;
};

} // namespace dve
