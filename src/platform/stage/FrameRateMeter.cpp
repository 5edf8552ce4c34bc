/*
 * Counts frames until at least half a second has passed on the Clock, then gives their rate with
 * the memory in use.
 */
#include "platform/stage/FrameRateMeter.h"

#include "platform/stage/Clock.h"
#include "platform/stage/Diagnostics.h"

namespace dve {

namespace {

constexpr int measuringMilliseconds = 500;

std::size_t megabytesInUse()
{
    return Diagnostics::memoryInUse() >> 20;
}

} // namespace

FrameRateMeter::FrameRateMeter() : _countingSince(Clock::instance().milliseconds())
{
}

FrameRateMeter::Reading FrameRateMeter::idleReading()
{
    return {0, megabytesInUse()};
}

std::optional<FrameRateMeter::Reading> FrameRateMeter::countFrame()
{
    ++_frames;
    const std::int64_t elapsed = Clock::instance().milliseconds() - _countingSince;
    if (elapsed < measuringMilliseconds)
        return std::nullopt;
    _countingSince += elapsed;
    // Thirty frames in 500 ms give 60 per second. The check above keeps the divisor from being
    // zero.
    return Reading{std::exchange(_frames, 0) * 1000.0 / elapsed, megabytesInUse()};
}

} // namespace dve
