/*
 * Counts milliseconds, either from the steady clock or from the steps it was given.
 */
#include "platform/stage/Clock.h"

#include "foundation/values/Numbers.h"

namespace dve {

Clock& Clock::instance()
{
    return Runtime::get<Clock>();
}

std::int64_t SystemClock::milliseconds() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _start)
        .count();
}

std::int64_t SteppedClock::milliseconds() const
{
    // Sixty steps of 1000 / 60 may add up to slightly under 1000.
    constexpr double roundingSlack = 1e-3;
    return toInt64(_now + roundingSlack);
}

} // namespace dve
