/*
 * Runs a shared description of states by sleeping between changes. A change of state schedules a
 * think for the time the current state has left, and that think calls `tick`, which hands over to
 * `tickCurrentState`. The time left is worked out afresh from virtual time and
 * `_enteredStateTime`, so moving the entry time also has to move the think.
 */
#include "components/stateMachine/ThinkingMachineInstance.h"

#include "components/stateMachine/IThinkingState.h"
#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"

namespace dve {

void ThinkingMachineInstance::describe(ClassBuilder<ThinkingMachineInstance>& type)
{
    using Self = ThinkingMachineInstance;
    type.named("com.dorvik.components.stateMachine.ThinkingMachineInstance")
        .extends<ThinkingComponent>()
        .field("description", &Self::description);
    describeMachine(type);
    type.property("enteredStateTime", &Self::enteredStateTime, &Self::setEnteredStateTime)
        .property("timeRemaining", &Self::timeRemaining)
        .property("propertyBag", &Self::propertyBag, &Self::setPropertyBag)
        .editorIgnore();
}

void ThinkingMachineInstance::tick()
{
    // Holds the machine until the tick ends, since what a state does may drop the last other
    // reference to it.
    const Ref<Object> keepAlive = this;
    tickCurrentState();
}

void ThinkingMachineInstance::addState(Name, const Ref<IState>&)
{
    throw Error("Not implemented as machine description is shared.");
}

void ThinkingMachineInstance::setCurrentStateName(const Text& name)
{
    if (!setCurrentState(name.toName()))
        warnOfFailedChange(name);
}

void ThinkingMachineInstance::setEnteredStateTime(double time)
{
    _enteredStateTime = time;
    // A state that does not think has 0 left, which would otherwise schedule a think at once.
    if (_current.as<IThinkingState>())
        tickAfter(timeRemaining());
}

double ThinkingMachineInstance::timeRemaining()
{
    // A state of 500 ms entered at 1000 has 300 left at 1200 and -100 at 1600, which `isStateDue`
    // takes as due.
    const auto state = _current.as<IThinkingState>();
    return state ? state->getDuration(*this) - (DVE::processManager().virtualTime() - _enteredStateTime) : 0;
}

void ThinkingMachineInstance::setPropertyBag(IPropertyBag*)
{
    throw Error("Hardcoded");
}

void ThinkingMachineInstance::onStateChanged(const Ref<IState>&, const Ref<IState>&)
{
    // For the state that is current now, which after a change inside `enter` is not the one entered.
    if (const double duration = timeRemaining(); duration > 0)
        tickAfter(duration);
}

void ThinkingMachineInstance::tickAfter(double milliseconds)
{
    // Rounded up: a think that comes early finds the state not yet due, and nothing would wake it again.
    const double delay = std::clamp<double>(std::ceil(milliseconds), 0, std::numeric_limits<int>::max());
    think({this, &ThinkingMachineInstance::tick}, toInt32(delay));
}

} // namespace dve
