/*
 * Keeps the list of channels, adds their sound together for the form that asks, and retires those
 * that have finished. `update` runs between frames on the main thread: it lets time pass, attaches
 * samples that have loaded, then announces completions. `mix` may run on another thread meanwhile,
 * so the list is locked whenever it changes.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/DeviceAudioOutput.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Stage.h"

namespace dve {

AudioOutput& AudioOutput::instance()
{
    return Runtime::get<AudioOutput>();
}

AudioOutput::AudioOutput()
{
    _channels.reserve(maxChannels);
    Stage::instance().betweenFrames.add({this, &AudioOutput::update});
}

void AudioOutput::add(const Ref<SoundChannel>& channel)
{
    // Counts channels that still play, not entries in the list, so one that has ended but awaits
    // its announcement takes no place.
    if (playingChannels() >= maxChannels)
        throw Error("No sound channel is free.");
    const std::scoped_lock lock(_mutex);
    _channels.push_back(channel);
}

int AudioOutput::playingChannels() const
{
    return static_cast<int>(std::ranges::count_if(_channels, &SoundChannel::isPlaying));
}

void AudioOutput::mix(std::span<float> output)
{
    std::ranges::fill(output, 0.0F);
    const std::scoped_lock lock(_mutex);
    for (const Ref<SoundChannel>& channel : _channels)
        channel->mixInto(output);
    // Clamped only after the sum is complete: channels at 0.8, 0.7 and -0.6 give 0.9, where
    // clamping on the way would give 0.4.
    for (float& sample : output)
        sample = std::clamp(sample, -1.0F, 1.0F);
}

void AudioOutput::skip(std::size_t frames)
{
    for (const Ref<SoundChannel>& channel : _channels)
        channel->skip(frames);
}

void AudioOutput::update()
{
    // Time passes before new samples are attached, so a sound that has just loaded is not skipped
    // ahead by the frame that went before.
    keepTime();
    for (const Ref<SoundChannel>& channel : _channels)
        channel->followSound();
    // A listener may start a sound that ends at once; that one waits for the next frame.
    for (std::size_t left = _channels.size(); left > 0; --left) {
        const Ref<SoundChannel> finished = takeFinishedChannel();
        if (!finished)
            break;
        Diagnostics::guard([&] { finished->announceCompletion(); });
    }
}

Ref<SoundChannel> AudioOutput::takeFinishedChannel()
{
    const auto found = std::ranges::find_if_not(_channels, &SoundChannel::isPlaying);
    if (found == _channels.end())
        return nullptr;
    const Ref<SoundChannel> finished = *found;
    const std::scoped_lock lock(_mutex);
    // The search needs no list lock, as no other thread changes the list, but erasing moves
    // entries that `mix` may be walking through.
    _channels.erase(found);
    return finished;
}

} // namespace dve
