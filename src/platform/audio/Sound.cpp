/*
 * Loads and decodes a sound, and makes a channel for each playback. A channel may be made while
 * the load is pending; it looks for the samples later through `samples` and `didFail`.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/AudioOutput.h"
#include "platform/stage/Diagnostics.h"

namespace dve {

void Sound::describe(ClassBuilder<Sound>& type)
{
    type.named("Sound").extends<Object>().property("length", &Sound::length);
}

Sound::Sound(const std::string& location, Callback<const std::string&> onFailed)
    : _location(location), _load(loadBytes(location, {this, &Sound::onLoaded})),
      _onFailed(std::move(onFailed))
{
}

Ref<SoundChannel> Sound::play(double startMilliseconds, SoundTransform transform, int repeats)
{
    if (didFail())
        throw Error("The sound failed to load.");
    // The channel holds a reference to this sound, so the samples it points into outlive the
    // caller's own reference.
    const auto channel = makeRef<SoundChannel>(this, startMilliseconds, transform, repeats);
    AudioOutput::instance().add(channel);
    return channel;
}

void Sound::onLoaded(LoadResult& result)
{
    // Cleared first, because `didFail` means neither samples nor a pending load; otherwise a
    // failure would look like a load still under way.
    _load = nullptr;
    try {
        if (result.succeeded())
            _samples = looksLikeWav(result.bytes) ? decodeWav(result.bytes) : decodeMp3(result.bytes);
    } catch (const Error& cause) {
        // A decoding error takes the place of the load's error, so both kinds are reported by the
        // same lines below.
        result.error = fmt::format("Cannot decode {}: {}", _location, cause.what());
    }
    if (didFail()) {
        Diagnostics::report(result.error);
        _onFailed(result.error);
    }
}

} // namespace dve
