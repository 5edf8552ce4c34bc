#pragma once

#include "components/stateMachine/IMachine.h"
#include "components/stateMachine/StateTable.h"

namespace dve {

/// What the ticked and the thinking machine share: which state is current, and how it changes.
class BaseMachine : public IMachine {
public:
    IState* getCurrentState() final;
    IState* getPreviousState() const final { return _previous.get(); }
    IState* getState(Name name) const final { return table() ? table()->getState(name) : nullptr; }
    Text getStateName(const IState* state) const final
    {
        return table() ? table()->getStateName(state) : Text();
    }
    bool setCurrentState(Name name) final;
    /// Allocates nothing: hundreds of rules read it in every tick.
    Text currentStateName() final;

    /// The virtual time of the latest change.
    double enteredStateTime() const { return _enteredStateTime; }

protected:
    template <class T>
    static void describeMachine(ClassBuilder<T>& type)
    {
        type.template implements<IMachine>()
            .property("currentState", &T::getCurrentState)
            .property("currentStateName", &T::currentStateName, &T::setCurrentStateName)
            .method("tick", &T::tick)
            .method("getCurrentState", &T::getCurrentState)
            .method("getPreviousState", &T::getPreviousState)
            .method("getState", &T::getState)
            .method("setCurrentState", &T::setCurrentState);
    }

    /// Null while the machine has no states to run.
    virtual const StateTable* table() const = 0;
    /// The change is complete. `enter` may have made further changes, so `entered` need not be current.
    virtual void onStateChanged(const Ref<IState>& left, const Ref<IState>& entered) = 0;
    /// Whether the current state is to have this tick.
    virtual bool isStateDue() { return true; }

    void tickCurrentState();
    void warnOfFailedChange(const Text& name);

    Ref<IState> _current;
    Ref<IState> _previous;
    double _enteredStateTime = 0;

private:
    /// The name under which the current state was last found.
    Name _currentName;
    bool _stateWasSet = false;
};

} // namespace dve
