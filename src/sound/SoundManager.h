#pragma once

#include "engine/core/loop/ITickedObject.h"
#include "sound/ISoundManager.h"
#include "sound/SoundCategory.h"
#include "sound/SoundHandle.h"

#include <map>

namespace dve {

class SoundResource;

/// The sound mixer. What is heard of a sound is its own volume and pan under its category's and the root's.
class SoundManager final : public Object, public ISoundManager, public ITickedObject {
    DVE_CLASS(SoundManager)

public:
    SoundManager();

    Ref<ISoundHandle> play(const Value& sound, const std::string& category = SFX_MIXER_CATEGORY,
                           double pan = 0, int loopCount = 0, double startDelay = 0,
                           const Class* resourceType = nullptr) override;
    Ref<ISoundHandle> stream(const std::string& url, const std::string& category = SFX_MIXER_CATEGORY,
                             double pan = 0, int loopCount = 1, double startDelay = 0) override;

    bool muted() const override { return _root.muted; }
    void setMuted(bool muted) override;
    double volume() const override { return _root.transform.volume; }
    void setVolume(double volume) override;

    void createCategory(const std::string& name) override { _categories[name] = {}; }
    void removeCategory(const std::string& name) override { _categories.erase(name); }
    void setCategoryMuted(const std::string& name, bool muted) override;
    bool getCategoryMuted(const std::string& name) const override { return settingsOf(name).muted; }
    void setCategoryVolume(const std::string& name, double volume) override;
    double getCategoryVolume(const std::string& name) const override;
    void setCategoryTransform(const std::string& name, SoundTransform transform) override;
    SoundTransform getCategoryTransform(const std::string& name) const override;

    void stopCategorySounds(const std::string& name) override;
    void stopAll() override;
    void getSoundHandlesInCategory(const std::string& name,
                                   std::vector<Ref<ISoundHandle>>& handles) const override;

    /// Mixes anew the sounds whose settings have changed.
    void onTick(double deltaTime) override;
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

    /// `play` refuses while there are more than this, so one more can be heard.
    int maxConcurrentSounds = 5;

private:
    friend class SoundHandle;

    Ref<ISoundHandle> start(const Ref<SoundHandle>& handle);
    void onStreamFailed(const std::string& error);

    /// Those of a new category when there is none of that name.
    SoundCategory settingsOf(const std::string& name) const;
    /// The category, marked as changed; null when there is none of that name.
    SoundCategory* categoryToChange(const std::string& name);
    SoundTransform mixFor(const SoundHandle& handle) const;

    bool isInPlayingSounds(const SoundHandle& handle) const;
    void removeSoundHandle(const SoundHandle& handle);

    bool _ignoreTimeScale = true;
    /// In the order of their start, paused ones included.
    std::vector<Ref<SoundHandle>> _playing;
    std::map<std::string, SoundCategory> _categories;
    SoundCategory _root;
    std::map<std::string, Ref<SoundResource>> _cachedSounds;
};

} // namespace dve
