/*
 * Drives the channel of one sound, while the manager's list of playing sounds decides whether the
 * handle is still alive. Pausing stops the channel but notes its position and the passes left,
 * from which resuming opens a new one. Stopping also takes the handle off the list, after which it
 * cannot resume. Changes of volume and pan only mark the handle, and the manager's tick applies
 * them.
 */
#include "sound/SoundHandle.h"

#include "engine/debug/Logger.h"
#include "sound/SoundManager.h"

namespace dve {

void SoundHandle::describe(ClassBuilder<SoundHandle>& type)
{
    type.named("com.dorvik.sound.SoundHandle")
        .extends<Object>()
        .implements<ISoundHandle>()
        .property("volume", &SoundHandle::volume, &SoundHandle::setVolume)
        .property("pan", &SoundHandle::pan, &SoundHandle::setPan)
        .property("category", &SoundHandle::category)
        .property("isPlaying", &SoundHandle::isPlaying)
        .method("pause", &SoundHandle::pause)
        .method("resume", [](SoundHandle& handle) { handle.resume(); })
        .method("stop", &SoundHandle::stop);
}

// A `loopCount` of 3 gives 2 repeats after the first pass; 1, 0 or less gives none.
SoundHandle::SoundHandle(SoundManager& manager, Ref<Sound> sound, std::string category, double pan,
                         int loopCount, double startDelay)
    : _manager(&manager), _sound(std::move(sound)), _category(std::move(category)), _pan(pan),
      _repeats(std::max(loopCount, 1) - 1), _pausedPosition(toInt32(startDelay))
{
}

void SoundHandle::pause()
{
    stopChannel();
    if (_channel) {
        const double position = _channel->position();
        _pausedPosition = position < _sound->length() ? toInt32(position) : 0;
    }
}

void SoundHandle::resume(std::optional<SoundTransform> transform)
{
    if (hasEnded())
        return;
    stopChannel();
    _dirty = true;
    try {
        if (!_sound)
            throw Error("There is no sound to play.");
        _channel = _sound->play(_pausedPosition, transform.value_or(_manager->mixFor(*this)), _repeats);
    } catch (const Error& error) {
        Logger::error(this, "resume", "Error starting sound playback: {}", error.what());
        return stop();
    }
    _channel->completed.add({this, &SoundHandle::stop});
    _isPlaying = true;
}

void SoundHandle::stop()
{
    pause();
    // Removing a handle that is not listed throws, so a second stop must not get that far.
    if (!hasEnded())
        _manager->removeSoundHandle(*this);
}

void SoundHandle::setTransform(SoundTransform transform)
{
    applyMix(transform);
    // `applyMix` clears the mark, so it is set again afterwards, to have the next tick replace
    // this transform with the mix.
    _dirty = true;
}

void SoundHandle::setVolume(double volume)
{
    _volume = volume;
    _dirty = true;
}

void SoundHandle::setPan(double pan)
{
    _pan = pan;
    _dirty = true;
}

bool SoundHandle::hasEnded() const
{
    return !_manager || !_manager->isInPlayingSounds(*this);
}

void SoundHandle::applyMix(SoundTransform mix)
{
    if (_channel)
        _channel->setTransform(mix);
    _dirty = false;
}

void SoundHandle::stopChannel()
{
    _isPlaying = false;
    if (!_channel)
        return;
    _channel->stop();
    _repeats = _channel->repeatsLeft();
}

} // namespace dve
