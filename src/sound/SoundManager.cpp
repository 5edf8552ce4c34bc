/*
 * Starts sounds, keeps the list of those that play or are paused, and mixes each from its own
 * settings, its category's and the root's. Both `play` and `stream` end in `start`, which lists a
 * handle and resumes it; the handle takes itself off the list when it stops or its playback
 * completes. Setters change only settings and marks, and the next `onTick` mixes the sounds
 * concerned and clears the marks. A name that is not cached is loaded first and played on arrival.
 */
#include "sound/SoundManager.h"

#include "engine/DVE.h"
#include "engine/debug/Logger.h"
#include "engine/resource/MP3Resource.h"
#include "engine/resource/ResourceManager.h"
#include "foundation/Lists.h"

namespace dve {

namespace {

Ref<Sound> soundOf(const Value& sound)
{
    if (Sound* decoded = sound.as<Sound>())
        return decoded;
    if (const SoundResource* resource = sound.as<SoundResource>())
        return resource->soundObject();
    throw TypeError("Parameter sound is of unexpected type. Should be Sound, SoundResource, or String.");
}

} // namespace

void SoundManager::describe(ClassBuilder<SoundManager>& type)
{
    type.named("com.dorvik.sound.SoundManager")
        .extends<Object>()
        .implements<ISoundManager, ITickedObject>()
        .field("maxConcurrentSounds", &SoundManager::maxConcurrentSounds)
        .property("ignoreTimeScale", &SoundManager::ignoreTimeScale, &SoundManager::setIgnoreTimeScale)
        .property("muted", &SoundManager::muted, &SoundManager::setMuted)
        .property("volume", &SoundManager::volume, &SoundManager::setVolume)
        .method("play", &SoundManager::play, {SFX_MIXER_CATEGORY, 0, 0, 0, nullptr})
        .method("stream", &SoundManager::stream, {SFX_MIXER_CATEGORY, 0, 1, 0})
        .method("createCategory", &SoundManager::createCategory)
        .method("removeCategory", &SoundManager::removeCategory)
        .method("setCategoryMuted", &SoundManager::setCategoryMuted)
        .method("getCategoryMuted", &SoundManager::getCategoryMuted)
        .method("setCategoryVolume", &SoundManager::setCategoryVolume)
        .method("getCategoryVolume", &SoundManager::getCategoryVolume)
        .method("stopCategorySounds", &SoundManager::stopCategorySounds)
        .method("stopAll", &SoundManager::stopAll);
}

SoundManager::SoundManager()
{
    createCategory(MUSIC_MIXER_CATEGORY);
    createCategory(SFX_MIXER_CATEGORY);
}

Ref<ISoundHandle> SoundManager::play(const Value& sound, const std::string& category, double pan,
                                     int loopCount, double startDelay, const Class* resourceType)
{
    // Paused sounds count too, since they stay listed. With the limit at 5, a call that finds 5
    // sounds goes through and one that finds 6 is refused.
    if (std::ssize(_playing) > maxConcurrentSounds)
        return nullptr;
    if (!sound.isText())
        return start(makeRef<SoundHandle>(*this, soundOf(sound), category, pan, loopCount, startDelay));

    if (const auto cached = _cachedSounds.find(sound.text()); cached != _cachedSounds.end())
        return play(cached->second, category, pan, loopCount, startDelay);
    // The value and the strings are captured as copies, because the caller's own may be gone when
    // the resource arrives.
    const auto playOnArrival = [=, this](Resource& resource) {
        if (auto* loaded = dynamic_cast<SoundResource*>(&resource))
            _cachedSounds[sound.text()] = loaded;
        // This passes the limit again, so the sound can still be refused on arrival; a sound
        // resource is cached by then and serves the next call.
        play(&resource, category, pan, loopCount, startDelay);
    };
    DVE::loadResource(sound.text(), resourceType ? *resourceType : classOf<MP3Resource>(),
                      {this, playOnArrival});
    return nullptr;
}

Ref<ISoundHandle> SoundManager::stream(const std::string& url, const std::string& category, double pan,
                                       int loopCount, double startDelay)
{
    try {
        // An error thrown here is logged and gives null, while a failure that the sound reports
        // through its callback is only logged.
        const auto sound =
            makeRef<Sound>(url, Callback<const std::string&>(this, &SoundManager::onStreamFailed));
        return start(makeRef<SoundHandle>(*this, sound, category, pan, loopCount, startDelay));
    } catch (const Error& error) {
        Logger::error(this, "stream", "Failed to stream Sound due to:{}\n{}", error.what(),
                      Logger::getCallStack());
        return nullptr;
    }
}

Ref<ISoundHandle> SoundManager::start(const Ref<SoundHandle>& handle)
{
    // The handle must be listed first, because `resume` takes an unlisted one for ended and
    // returns without playing.
    _playing.push_back(handle);
    handle->resume();
    // When `resume` fails it has already stopped the handle, which also took it off the list.
    return handle->isPlaying() ? handle : nullptr;
}

void SoundManager::onStreamFailed(const std::string& error)
{
    Logger::error(this, "_handleStreamFailure", "Error streaming sound: {}", error);
}

void SoundManager::setMuted(bool muted)
{
    _root.muted = muted;
    _root.dirty = true;
}

void SoundManager::setVolume(double volume)
{
    _root.transform.volume = volume;
    _root.dirty = true;
}

void SoundManager::setCategoryMuted(const std::string& name, bool muted)
{
    if (SoundCategory* category = categoryToChange(name))
        category->muted = muted;
}

void SoundManager::setCategoryVolume(const std::string& name, double volume)
{
    if (SoundCategory* category = categoryToChange(name))
        category->transform.volume = volume;
}

double SoundManager::getCategoryVolume(const std::string& name) const
{
    return settingsOf(name).transform.volume;
}

void SoundManager::setCategoryTransform(const std::string& name, SoundTransform transform)
{
    if (SoundCategory* category = categoryToChange(name))
        category->transform = transform;
}

SoundTransform SoundManager::getCategoryTransform(const std::string& name) const
{
    return settingsOf(name).transform;
}

void SoundManager::stopCategorySounds(const std::string& name)
{
    // Stopping takes a handle out of `_playing`, so the loop runs over a separate list.
    std::vector<Ref<ISoundHandle>> handles;
    getSoundHandlesInCategory(name, handles);
    std::ranges::for_each(handles, &ISoundHandle::stop);
}

void SoundManager::stopAll()
{
    // The copied reference keeps the handle alive while its own `stop` removes it from the list.
    // Each stop shortens the list, which ends the loop.
    while (!_playing.empty())
        Ref<SoundHandle>(_playing.back())->stop();
}

void SoundManager::getSoundHandlesInCategory(const std::string& name,
                                             std::vector<Ref<ISoundHandle>>& handles) const
{
    for (const Ref<SoundHandle>& handle : _playing)
        if (handle->category() == name)
            handles.emplace_back(handle);
}

void SoundManager::onTick(double)
{
    for (const Ref<SoundHandle>& handle : _playing)
        if (_root.dirty || handle->_dirty || settingsOf(handle->category()).dirty)
            handle->applyMix(mixFor(*handle));
    // The marks go only after all sounds are mixed, since several may share a category and each
    // must still see its mark.
    for (auto& [name, category] : _categories)
        category.dirty = false;
    _root.dirty = false;
}

SoundCategory SoundManager::settingsOf(const std::string& name) const
{
    const auto found = _categories.find(name);
    return found != _categories.end() ? found->second : SoundCategory();
}

// Marks the category before the caller writes to it, so the setters need not do so themselves. The
// pointer leads into the map, where it holds until that category is removed.
SoundCategory* SoundManager::categoryToChange(const std::string& name)
{
    const auto found = _categories.find(name);
    if (found == _categories.end())
        return nullptr;
    found->second.dirty = true;
    return &found->second;
}

// A sound at volume 0.8 in a category at 0.5 under a root at 0.5 is heard at 0.2. The mute passed
// in is false because a handle has none of its own.
SoundTransform SoundManager::mixFor(const SoundHandle& handle) const
{
    const SoundCategory category = settingsOf(handle.category());
    return SoundCategory::applyCategoriesToTransform(false, handle.pan(), handle.volume(),
                                                     {&_root, &category});
}

bool SoundManager::isInPlayingSounds(const SoundHandle& handle) const
{
    return containsItem(_playing, &handle);
}

void SoundManager::removeSoundHandle(const SoundHandle& handle)
{
    if (!eraseLast(_playing, &handle))
        throw Error("Could not find in list of playing sounds!");
}

} // namespace dve
