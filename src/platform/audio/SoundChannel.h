#pragma once

#include "foundation/events/Signal.h"
#include "platform/audio/SoundTransform.h"

#include <mutex>
#include <span>

namespace dve {

class Sound;
struct SoundSamples;

/// One playback of a sound, made by `Sound::play`. It plays on when nobody holds it.
class SoundChannel final : public Object {
public:
    SoundChannel(Ref<Sound> sound, double startMilliseconds, SoundTransform transform, int repeats);

    /// Milliseconds into the present pass.
    double position() const;
    /// How many passes are to follow the present one.
    int repeatsLeft() const;
    /// False once the last pass has ended, or the channel was stopped.
    bool isPlaying() const;

    SoundTransform transform() const;
    void setTransform(SoundTransform transform);

    /// Ends the playback for good, without `completed`.
    void stop();

    /// Dispatched between frames after the last pass, or when the sound turns out not to load.
    Signal<> completed;

private:
    friend class AudioOutput;

    enum class State { Playing, Ended, Stopped };

    /// Picks up the samples of a sound that was still loading.
    void followSound();
    void announceCompletion();
    /// Adds the next frames to interleaved stereo output. The only operation of the device's thread.
    void mixInto(std::span<float> output);
    /// Moves on by that many frames of the output.
    void skip(std::size_t frames);
    void advance(double sourceFrames);
    float sampleAt(int side) const;

    const Ref<Sound> _sound;
    const double _startMilliseconds;

    // Guards everything below.
    mutable std::mutex _mutex;
    const SoundSamples* _samples = nullptr;
    SoundTransform _transform;
    /// In frames of the sound.
    double _cursor = 0;
    /// Frames of the sound to one of the output.
    double _step = 1;
    int _repeats;
    State _state = State::Playing;
};

} // namespace dve
