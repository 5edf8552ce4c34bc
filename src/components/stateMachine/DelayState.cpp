/*
 * Sets a tick count on each entry, lowers it by one per tick, and lets the base class try the
 * transitions once it reaches zero.
 */
#include "components/stateMachine/DelayState.h"

#include "platform/stage/Random.h"

namespace dve {

void DelayState::describe(ClassBuilder<DelayState>& type)
{
    type.named("com.dorvik.components.stateMachine.DelayState")
        .extends<BasicState>()
        .field("delay", &DelayState::delay)
        .field("variance", &DelayState::variance)
        .field("delayRemaining", &DelayState::delayRemaining);
}

void DelayState::enter(IMachine& machine)
{
    // With a variance of 3, a draw of 0.75 gives 2 * 0.25 * 3 = 1.5, rounded to 2, so a delay of
    // 10 becomes 12.
    const double deviation = variance > 0 ? roundHalfUp(2 * (Random::instance().next() - 0.5) * variance) : 0;
    delayRemaining = toInt32(toInt32(delay) + deviation);
    BasicState::enter(machine);
}

void DelayState::tick(IMachine& machine)
{
    // The count drops before the test, so a count of 3 tries the transitions in the third tick,
    // and 0 or less in the first.
    delayRemaining = toInt32(delayRemaining - 1.0);
    if (delayRemaining <= 0)
        BasicState::tick(machine);
}

} // namespace dve
