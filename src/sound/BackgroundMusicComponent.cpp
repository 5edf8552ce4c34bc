/*
 * Keeps one piece of music going through the sound manager, and holds the wish to play apart from
 * the handle that plays. `start` records the wish even when the mixer gives no handle, and
 * `onTick` then tries again while loaded music is at hand. Pausing keeps the handle, and with it
 * the position; stopping gives it up.
 */
#include "sound/BackgroundMusicComponent.h"

#include "engine/DVE.h"
#include "sound/ISoundManager.h"

namespace dve {

void BackgroundMusicComponent::describe(ClassBuilder<BackgroundMusicComponent>& type)
{
    type.named("com.dorvik.sound.BackgroundMusicComponent")
        .extends<TickedComponent>()
        .field("music", &BackgroundMusicComponent::music)
        .field("musicUrl", &BackgroundMusicComponent::musicUrl)
        .field("autoStart", &BackgroundMusicComponent::autoStart)
        .property("playing", &BackgroundMusicComponent::playing)
        .method("start", &BackgroundMusicComponent::start)
        .method("play", &BackgroundMusicComponent::play)
        .method("pause", &BackgroundMusicComponent::pause)
        .method("stop", &BackgroundMusicComponent::stop);
}

void BackgroundMusicComponent::start()
{
    // The mixer may have stopped it behind this component's back.
    if (_handle && _handle->hasEnded())
        _handle = nullptr;
    if (!_handle && !hasLoadedMusic() && musicUrl.empty())
        return;

    if (!_handle)
        _handle = startInMixer().as<SoundHandle>();
    else if (!_handle->isPlaying())
        _handle->resume();
    _playing = true;
}

Ref<ISoundHandle> BackgroundMusicComponent::startInMixer() const
{
    // The mixer counts passes, so the largest int stands in for endless play.
    constexpr int withoutEnd = std::numeric_limits<int>::max();
    constexpr const char* category = ISoundManager::MUSIC_MIXER_CATEGORY;
    // A resource that is set wins over the address even while it is still loading; there is no
    // handle until then.
    if (!music)
        return DVE::soundManager().stream(musicUrl.str(), category, 0, withoutEnd);
    return music->isLoaded() ? DVE::soundManager().play(music, category, 0, withoutEnd) : nullptr;
}

void BackgroundMusicComponent::pause()
{
    _playing = false;
    if (_handle)
        _handle->pause();
}

void BackgroundMusicComponent::stop()
{
    _playing = false;
    // The mixer holds its own reference to the sound, so letting go of the handle alone would not
    // silence it.
    if (const Ref<SoundHandle> handle = std::exchange(_handle, nullptr))
        handle->stop();
}

void BackgroundMusicComponent::onTick(double)
{
    if (_playing && !_handle && hasLoadedMusic())
        start();
}

void BackgroundMusicComponent::onAdd()
{
    TickedComponent::onAdd();
    if (autoStart && !DVE::IN_EDITOR)
        start();
}

void BackgroundMusicComponent::onRemove()
{
    stop();
    TickedComponent::onRemove();
}

} // namespace dve
