/*
 * Tells a thinking machine how long to sleep in this state, from a property of the machine's bag
 * or else from the fixed duration.
 */
#include "components/stateMachine/BasicThinkingState.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"

namespace dve {

void BasicThinkingState::describe(ClassBuilder<BasicThinkingState>& type)
{
    type.named("com.dorvik.components.stateMachine.BasicThinkingState")
        .extends<BasicState>()
        .implements<IThinkingState>()
        .field("durationProperty", &BasicThinkingState::durationProperty)
        .writeOnlyProperty("duration", &BasicThinkingState::setDuration);
}

int BasicThinkingState::getDuration(IMachine& machine)
{
    // Once a property is named, the fixed duration is not a fallback: without a bag the result is
    // 0.
    if (!durationProperty)
        return _duration;
    IPropertyBag* bag = machine.propertyBag();
    return bag ? bag->getProperty(durationProperty).toInt32() : 0;
}

int BasicThinkingState::getTimeForNextTick(IMachine& machine)
{
    // Counts from the moment of the call, not from entry: with a duration of 500 it gives 1700
    // when asked at 1200, and 1800 when asked at 1300.
    return toInt32(DVE::processManager().virtualTime() + getDuration(machine));
}

} // namespace dve
