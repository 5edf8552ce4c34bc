#pragma once

#include "foundation/Object.h"
#include "platform/audio/SoundTransform.h"

#include <optional>

namespace dve {

/// Controls one sound that the sound manager has started.
class ISoundHandle {
    DVE_INTERFACE(ISoundHandle, "com.dorvik.sound.ISoundHandle")

public:
    /// The sound keeps its place in the mixer.
    virtual void pause() = 0;
    /// Plays on from where it was paused: as mixed, or with the given transform until the next tick. A sound
    /// that has ended or was stopped stays silent.
    virtual void resume(std::optional<SoundTransform> transform = std::nullopt) = 0;
    virtual void stop() = 0;

    /// What is being heard. A transform that is set lasts until the next tick.
    virtual SoundTransform transform() const = 0;
    virtual void setTransform(SoundTransform transform) = 0;

    // The sound's own part in the mix, heard from the next tick.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual double pan() const = 0;
    virtual void setPan(double pan) = 0;

    virtual const std::string& category() const = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace dve
