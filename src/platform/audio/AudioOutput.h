#pragma once

#include "foundation/Runtime.h"
#include "platform/audio/SoundChannel.h"

#include <mutex>
#include <span>
#include <vector>

namespace dve {

class DeviceAudioOutput;

/// Where the playing channels are added up. Its forms differ in what takes the result, and so sets the pace.
class AudioOutput : public Object {
public:
    using DefaultForm = DeviceAudioOutput;

    static constexpr int sampleRate = 44100;
    static constexpr int maxChannels = 32;

    static AudioOutput& instance();

    /// An `Error` when every channel is taken.
    void add(const Ref<SoundChannel>& channel);
    int playingChannels() const;

protected:
    AudioOutput();

    /// Fills interleaved stereo frames, each sample from -1 to 1. Another thread may call it.
    void mix(std::span<float> output);
    /// Lets the frames pass unheard.
    void skip(std::size_t frames);

private:
    /// Called before each frame, for a form that has no thread of its own to take what is due.
    virtual void keepTime() = 0;

    void update();
    Ref<SoundChannel> takeFinishedChannel();

    // Only the main thread changes the list, so only its changes and the other thread's reading are locked.
    std::mutex _mutex;
    std::vector<Ref<SoundChannel>> _channels;
};

} // namespace dve
