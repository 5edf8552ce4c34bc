#pragma once

#include "engine/components/TickedComponent.h"
#include "engine/resource/SoundResource.h"
#include "sound/SoundHandle.h"

namespace dve {

/// Plays one piece of music without end in the category "music", for rules to start, pause and stop.
class BackgroundMusicComponent final : public TickedComponent {
    DVE_CLASS(BackgroundMusicComponent)

public:
    /// Whether the music is meant to be playing; it may be waiting for room in the mixer.
    bool playing() const { return _playing; }

    /// Starts or resumes. Does nothing while there is neither loaded music nor an address.
    void start();
    void play() { start(); }
    void pause();
    /// The next start is from the beginning.
    void stop();

    void onTick(double deltaTime) override;

    Ref<SoundResource> music;
    /// Streamed when there is no `music`.
    Text musicUrl;
    bool autoStart = true;

protected:
    void onAdd() override;
    void onRemove() override;

private:
    bool hasLoadedMusic() const { return music && music->isLoaded(); }
    Ref<ISoundHandle> startInMixer() const;

    Ref<SoundHandle> _handle;
    bool _playing = false;
};

} // namespace dve
