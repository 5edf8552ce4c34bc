/*
 * Plays one sound by moving a fractional cursor through its samples, resampling to the output's
 * rate. `followSound` attaches the samples, then `mixInto` or `skip` moves the cursor through
 * `advance`, which counts passes and marks the end. The main thread and the device's thread share
 * this state, so public methods take the mutex, while `advance` and `sampleAt` expect it to be
 * held.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Sound.h"

#include <cmath>

namespace dve {

namespace {

// Keeps the gain finite: an infinite volume times a side panned to 0 would be NaN.
constexpr double maxGain = 1000;
constexpr float fullScale = 32768;

/// `side` is -1 for the left and 1 for the right. Panning turns the far side down and leaves the near one.
float gainOf(const SoundTransform& transform, int side)
{
    // The comparison is false for NaN, so a NaN volume is silent, as is a negative one. With
    // volume 1 and pan 0.5, the left gain is 0.5 and the right stays 1.
    const double volume = transform.volume > 0 ? std::min(transform.volume, maxGain) : 0;
    const double pan = std::isnan(transform.pan) ? 0 : transform.pan;
    return static_cast<float>(volume * std::clamp(1 + side * pan, 0.0, 1.0));
}

} // namespace

SoundChannel::SoundChannel(Ref<Sound> sound, double startMilliseconds, SoundTransform transform, int repeats)
    : _sound(std::move(sound)), _startMilliseconds(startMilliseconds > 0 ? startMilliseconds : 0),
      _transform(transform), _repeats(std::max(repeats, 0))
{
    // A sound that has already loaded is attached here, so it can be heard without waiting for the
    // next frame.
    followSound();
}

double SoundChannel::position() const
{
    const std::scoped_lock lock(_mutex);
    return _samples ? 1000 * _cursor / _samples->rate : _startMilliseconds;
}

int SoundChannel::repeatsLeft() const
{
    const std::scoped_lock lock(_mutex);
    return _repeats;
}

bool SoundChannel::isPlaying() const
{
    const std::scoped_lock lock(_mutex);
    return _state == State::Playing;
}

SoundTransform SoundChannel::transform() const
{
    const std::scoped_lock lock(_mutex);
    return _transform;
}

void SoundChannel::setTransform(SoundTransform transform)
{
    const std::scoped_lock lock(_mutex);
    _transform = transform;
}

void SoundChannel::stop()
{
    const std::scoped_lock lock(_mutex);
    _state = State::Stopped;
}

void SoundChannel::followSound()
{
    const std::scoped_lock lock(_mutex);
    if (_samples || _state != State::Playing)
        return;
    // A failed load ends the channel like a last pass, so `completed` is still dispatched.
    if (_sound->didFail())
        _state = State::Ended;
    _samples = _sound->samples();
    if (!_samples)
        return;
    // A sound at 22050 frames a second gives 0.5, so each of its frames spans two of the output.
    _step = static_cast<double>(_samples->rate) / AudioOutput::sampleRate;
    // A start of 500 ms at 22050 becomes frame 11025. A start past the end is capped at the
    // length, which uses up one pass: the next repeat begins at 0, or the channel ends.
    advance(
        std::min(_startMilliseconds * _samples->rate / 1000, static_cast<double>(_samples->frameCount())));
}

void SoundChannel::announceCompletion()
{
    std::unique_lock lock(_mutex);
    const bool ended = std::exchange(_state, State::Stopped) == State::Ended;
    // Unlocked before dispatching, since a listener that calls `position` or `stop` would lock the
    // same mutex again and hang.
    lock.unlock();
    if (ended)
        completed.dispatch();
}

void SoundChannel::mixInto(std::span<float> output)
{
    const std::scoped_lock lock(_mutex);
    if (!_samples)
        return;
    const float left = gainOf(_transform, -1);
    const float right = gainOf(_transform, 1);
    // The state is tested for each frame because `advance` can end the channel partway; the rest
    // of the output is left as it was.
    for (std::size_t index = 0; index + 1 < output.size() && _state == State::Playing; index += 2) {
        output[index] += left * sampleAt(0);
        // For mono this is channel 0 again, so both sides get the same sample.
        output[index + 1] += right * sampleAt(_samples->channels - 1);
        advance(_step);
    }
}

void SoundChannel::skip(std::size_t frames)
{
    const std::scoped_lock lock(_mutex);
    if (_samples && _state == State::Playing)
        advance(_step * static_cast<double>(frames));
}

void SoundChannel::advance(double sourceFrames)
{
    const auto length = static_cast<double>(_samples->frameCount());
    _cursor += sourceFrames;
    if (_cursor < length)
        return;
    // One skip can cross several passes. With length 100, the cursor at 90 and 120 frames to go,
    // 210 makes 2 passes: 3 repeats become 1 and the cursor 10, but with 1 repeat the channel
    // ends. An empty sound counts as infinitely many passes, so it ends too.
    const double passes = length > 0 ? std::floor(_cursor / length) : infinity;
    if (passes <= _repeats) {
        _repeats -= toInt32(passes);
        _cursor = std::fmod(_cursor, length);
    } else {
        _repeats = 0;
        _cursor = length;
        _state = State::Ended;
    }
}

float SoundChannel::sampleAt(int side) const
{
    // Needs a cursor below the length, which `advance` ensures while the channel plays. The
    // fraction blends two neighbours: 2.25 gives three quarters of frame 2 and one quarter of
    // frame 3.
    const auto frame = static_cast<std::size_t>(toInt32(_cursor));
    // The last frame leans on the first if another pass follows, so that the seam is like any other step.
    const std::size_t next = frame + 1 < _samples->frameCount() ? frame + 1 : _repeats > 0 ? 0 : frame;
    const float from = _samples->samples[frame * _samples->channels + side];
    const float to = _samples->samples[next * _samples->channels + side];
    return (from + (to - from) * static_cast<float>(_cursor - static_cast<double>(frame))) / fullScale;
}

} // namespace dve
