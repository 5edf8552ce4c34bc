#include "engine/resource/bundle/ExternalResourceManager.h"

#include "engine/DVE.h"
#include "engine/debug/Logger.h"
#include "engine/resource/ResourceManager.h"

namespace dve {

namespace {

void callLater(const ExternalResourceManager::FileCallback& callback, const Ref<ExternalResourceFile>& file)
{
    if (callback)
        DVE::callLater([callback, file] { callback(*file); });
}

} // namespace

void ExternalResourceManager::describe(ClassBuilder<ExternalResourceManager>& type)
{
    type.named("com.dorvik.engine.resource.ExternalResourceManager")
        .extends<Object>()
        .property("isLoadingBundle", &ExternalResourceManager::isLoadingBundle)
        .method("unload", &ExternalResourceManager::unload)
        .method("isLoaded", &ExternalResourceManager::isLoaded);
}

Ref<ExternalResourceFile> ExternalResourceManager::load(const std::string& filename, FileCallback onLoaded,
                                                        FileCallback onFailed, bool forceReload)
{
    if (_current || filename.empty()) {
        Logger::error(this, "load", "{}",
                      _current ? "Can only load one asset file at a time."
                               : "Cannot load a resource file with empty filename.");
        return nullptr;
    }
    const std::string key = toLowerCase(filename);
    KnownFile& known = _files[key];
    if (known.file && forceReload) {
        known.file->unload();
        known = {};
    }

    if (!known.file) {
        known.file = makeRef<ExternalResourceFile>();
        for (const Name type : {ResourceEvent::LOADED_EVENT, ResourceEvent::FAILED_EVENT})
            known.file->addEventListener(type, {this, &ExternalResourceManager::onFileEnded});
        known.file->load(filename);
        _current = {key, std::move(onLoaded), std::move(onFailed)};
    } else if (known.file->didFail()) {
        Logger::error(this, "load", "The resource {} has previously failed to load", filename);
        callLater(onFailed, known.file);
    } else {
        callLater(onLoaded, known.file);
    }
    return known.file;
}

void ExternalResourceManager::onFileEnded()
{
    const std::optional<CurrentLoad> ended = std::exchange(_current, std::nullopt);
    if (!ended)
        return;
    const Ref<ExternalResourceFile> file = _files.at(ended->key).file;
    (file->didFail() ? ended->onFailed : ended->onLoaded)(*file);
}

void ExternalResourceManager::unload(const std::string& filename)
{
    const std::string key = toLowerCase(filename);
    const auto entry = _files.extract(key);
    if (!entry) {
        Logger::warn(this, "Unload", "The resource file {} is not loaded.", key);
        return;
    }
    const KnownFile& known = entry.mapped();
    for (const AssetRecord& asset : known.assets)
        DVE::resourceManager().unload(asset.source, *asset.resType);
    known.file->unload();
    if (_current && _current->key == key)
        callLater(std::exchange(_current, std::nullopt)->onFailed, known.file);
}

bool ExternalResourceManager::isLoaded(const std::string& filename) const
{
    const auto found = _files.find(toLowerCase(filename));
    return found != _files.end() && found->second.file->isLoaded();
}

void ExternalResourceManager::registerResource(AssetRecord record)
{
    if (_current)
        _files.at(_current->key).assets.push_back(std::move(record));
}

} // namespace dve
