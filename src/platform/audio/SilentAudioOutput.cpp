/*
 * Turns the clock's progress into audio frames, which are either mixed into the recording or
 * passed over.
 */
#include "platform/audio/SilentAudioOutput.h"

#include "platform/stage/Clock.h"

namespace dve {

namespace {

std::int64_t framesByTheClock()
{
    return Clock::instance().milliseconds() * AudioOutput::sampleRate / 1000;
}

} // namespace

SilentAudioOutput::SilentAudioOutput() : _framesDone(framesByTheClock())
{
}

void SilentAudioOutput::keepTime()
{
    // Measuring against the running total keeps rounding from piling up: ten steps of 1 ms yield
    // 441 frames together, not ten times 44. A clock that goes back yields 0.
    const std::int64_t due = std::max<std::int64_t>(framesByTheClock() - _framesDone, 0);
    _framesDone += due;
    if (_recording) {
        _recorded.resize(_recorded.size() + 2 * due);
        mix(std::span(_recorded).last(2 * due));
    } else {
        skip(due);
    }
}

} // namespace dve
