#pragma once

#include "foundation/values/Value.h"
#include "sound/ISoundHandle.h"

namespace dve {

/// Starts sounds, and mixes them by named category. Changes of the mix are heard from the next tick.
class ISoundManager {
    DVE_INTERFACE(ISoundManager, "com.dorvik.sound.ISoundManager")

public:
    static constexpr const char* MUSIC_MIXER_CATEGORY = "music";
    static constexpr const char* SFX_MIXER_CATEGORY = "sfx";

    /// Plays a `Sound`, a `SoundResource`, or the resource of that name (an MP3 unless `resourceType` says
    /// otherwise), `loopCount` times but at least once. `startDelay` is a position in milliseconds, not a
    /// wait.
    ///
    /// Null when too many sounds are playing, when the sound cannot start, and for a name's first use: that
    /// sound plays when its resource has arrived.
    virtual Ref<ISoundHandle> play(const Value& sound, const std::string& category = SFX_MIXER_CATEGORY,
                                   double pan = 0, int loopCount = 1, double startDelay = 0,
                                   const Class* resourceType = nullptr) = 0;
    /// Plays a file or an address as soon as it arrives, however many sounds are playing.
    virtual Ref<ISoundHandle> stream(const std::string& url, const std::string& category = SFX_MIXER_CATEGORY,
                                     double pan = 0, int loopCount = 1, double startDelay = 0) = 0;

    // For every category at once.
    virtual bool muted() const = 0;
    virtual void setMuted(bool muted) = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;

    /// Takes the place of any category of that name.
    virtual void createCategory(const std::string& name) = 0;
    /// Its sounds play on.
    virtual void removeCategory(const std::string& name) = 0;

    // An unknown category takes no change and reads as a new one.
    virtual void setCategoryMuted(const std::string& name, bool muted) = 0;
    virtual bool getCategoryMuted(const std::string& name) const = 0;
    virtual void setCategoryVolume(const std::string& name, double volume) = 0;
    virtual double getCategoryVolume(const std::string& name) const = 0;
    virtual void setCategoryTransform(const std::string& name, SoundTransform transform) = 0;
    virtual SoundTransform getCategoryTransform(const std::string& name) const = 0;

    virtual void stopCategorySounds(const std::string& name) = 0;
    virtual void stopAll() = 0;
    /// Appends the category's sounds, paused ones included, in the order of their start.
    virtual void getSoundHandlesInCategory(const std::string& name,
                                           std::vector<Ref<ISoundHandle>>& handles) const = 0;
};

} // namespace dve
