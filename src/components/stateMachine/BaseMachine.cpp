/*
 * Keeps the current and the previous state of a machine and carries out each change between them.
 * A change looks up the new state, updates the fields, calls `exit` on the old state and `enter`
 * on the new one, and then tells the subclass. The default state is entered lazily, when the
 * current state is first asked for.
 */
#include "components/stateMachine/BaseMachine.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/debug/Logger.h"
#include "engine/util/ChainGuard.h"

namespace dve {

IState* BaseMachine::getCurrentState()
{
    if (!_current && table())
        setCurrentState(table()->defaultState.toName());
    return _current.get();
}

bool BaseMachine::setCurrentState(Name name)
{
    const Ref<IState> entered = name.empty() ? nullptr : getState(name);
    if (!entered)
        return false;
    // `exit`, `enter` and the subclass's hook may drop the last outside reference to the machine.
    const Ref<IMachine> keepAlive = this;
    const ChainGuard guard(keepAlive.object(), "setCurrentState");
    if (!guard)
        return false;

    // The fields are updated before `exit` and `enter` run, because either may ask for the current
    // state or change it again.
    const Ref<IState> left = std::exchange(_current, entered);
    _previous = left;
    _currentName = name;
    _stateWasSet = true;
    if (left)
        left->exit(*this);
    entered->enter(*this);
    _enteredStateTime = DVE::processManager().virtualTime();
    onStateChanged(left, entered);
    return true;
}

Text BaseMachine::currentStateName()
{
    // Entering the default state runs actions, which may drop the machine.
    const Ref<IMachine> keepAlive = _current ? nullptr : this;
    if (!getCurrentState())
        return {};
    const StateTable* states = table();
    // The remembered name serves as long as the table still holds this state under it; otherwise
    // the table is searched by state.
    return states && states->holds(_currentName, _current) ? _currentName : getStateName(_current.get());
}

void BaseMachine::tickCurrentState()
{
    // The flag shows whether a change happened during this tick. If a tick goes from A to B, the
    // previous state stays A until the end of the next tick without a change, when it becomes B.
    _stateWasSet = false;
    if (getCurrentState() && isStateDue())
        Ref(_current)->tick(*this);
    if (!_stateWasSet && _current)
        _previous = _current;
}

void BaseMachine::warnOfFailedChange(const Text& name)
{
    Logger::warn(objectOf(this), "set currentStateName", "Could not transition to state '{}'", name);
}

} // namespace dve
