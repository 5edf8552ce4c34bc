#pragma once

#include "foundation/reflection/Reflection.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundSamples.h"
#include "platform/io/PendingLoad.h"

namespace dve {

/// A sound that can be played, any number of times at once.
class Sound final : public Object {
    DVE_CLASS(Sound)

public:
    explicit Sound(SoundSamples samples) : _samples(std::move(samples)) {}
    /// Loads an MP3 or WAV file. The sound can be played at once, and is heard when the file has arrived.
    Sound(const std::string& location, Callback<const std::string&> onFailed);

    /// In milliseconds; 0 until the sound has loaded.
    double length() const { return _samples ? _samples->milliseconds() : 0; }
    /// Null until the sound has loaded; unchanged from then on.
    const SoundSamples* samples() const { return _samples ? &*_samples : nullptr; }
    bool didFail() const { return !_samples && !_load; }

    /// Plays to the end, and then `repeats` more times from the beginning without a gap. An `Error` when the
    /// sound failed to load or every channel is taken.
    Ref<SoundChannel> play(double startMilliseconds = 0, SoundTransform transform = {}, int repeats = 0);

private:
    void onLoaded(LoadResult& result);

    std::optional<SoundSamples> _samples;
    std::string _location;
    Ref<PendingLoad> _load;
    Callback<const std::string&> _onFailed;
};

} // namespace dve
