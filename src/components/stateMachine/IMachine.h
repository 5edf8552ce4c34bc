#pragma once

#include "components/stateMachine/IState.h"
#include "engine/entity/IPropertyBag.h"

namespace dve {

/// A finite state machine, as its states, its transitions and whoever drives it see it.
class IMachine {
    DVE_INTERFACE(IMachine, "com.dorvik.components.stateMachine.IMachine")

public:
    virtual void tick() = 0;
    /// Takes the place of any state of that name.
    virtual void addState(Name name, const Ref<IState>& state) = 0;
    /// A machine that has no current state enters its default state first.
    virtual IState* getCurrentState() = 0;
    /// The state left since the start of the latest tick; the current one if none was.
    virtual IState* getPreviousState() const = 0;
    virtual IState* getState(Name name) const = 0;
    /// None for a state that the machine does not hold.
    virtual Text getStateName(const IState* state) const = 0;
    /// False, and nothing changes, for an unknown name. The current state is left and entered like any other.
    virtual bool setCurrentState(Name name) = 0;
    virtual Text currentStateName() = 0;

    /// Whose properties the states read, and who carries their events.
    virtual IPropertyBag* propertyBag() const = 0;
    virtual void setPropertyBag(IPropertyBag* bag) = 0;
};

} // namespace dve
