#pragma once

#include "platform/audio/Sound.h"
#include "sound/ISoundHandle.h"

namespace dve {

class SoundManager;

/// A sound in the mixer, from its start until its last pass ends or it is stopped. Only the mixer makes one.
class SoundHandle final : public Object, public ISoundHandle {
    DVE_CLASS(SoundHandle)

public:
    SoundHandle(SoundManager& manager, Ref<Sound> sound, std::string category, double pan, int loopCount,
                double startDelay);

    void pause() override;
    void resume(std::optional<SoundTransform> transform = std::nullopt) override;
    void stop() override;

    SoundTransform transform() const override { return _channel ? _channel->transform() : SoundTransform(); }
    void setTransform(SoundTransform transform) override;
    double volume() const override { return _volume; }
    void setVolume(double volume) override;
    double pan() const override { return _pan; }
    void setPan(double pan) override;

    const std::string& category() const override { return _category; }
    bool isPlaying() const override { return _isPlaying; }
    /// Whether it has left the mixer, and so will never play again.
    bool hasEnded() const;

private:
    friend class SoundManager;

    void applyMix(SoundTransform mix);
    void stopChannel();

    Weak<SoundManager> _manager;
    Ref<Sound> _sound;
    Ref<SoundChannel> _channel;
    std::string _category;
    double _volume = 1;
    double _pan;
    /// Passes after the present one. The channel plays them itself, so that no gap comes between.
    int _repeats;
    /// In milliseconds.
    int _pausedPosition;
    bool _isPlaying = false;
    bool _dirty = true;
};

} // namespace dve
