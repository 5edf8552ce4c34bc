#pragma once

#include "engine/resource/bundle/BundleEntry.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/markup/XmlNode.h"
#include "platform/io/FetchQueue.h"

namespace dve {

/// One bundle that is loaded at run time: a manifest and the files that it lists (docs/formats/bundle.md).
///
/// It dispatches `ResourceEvent::LOADED_EVENT` once all its assets are registered, or `FAILED_EVENT` with
/// none of them registered.
class ExternalResourceFile final : public EventDispatcher {
    DVE_CLASS(ExternalResourceFile)

public:
    void load(const std::string& location);
    /// Drops what is under way; no event follows.
    void unload();

    /// The location as it was requested.
    const std::string& fileName() const { return _fileName; }
    bool isLoaded() const { return _isLoaded; }
    bool didFail() const { return _didFail; }
    /// The share of the listed files that have arrived, from 0 to 1.
    double progress() const { return _isLoaded ? 1 : _progress; }

private:
    void onManifestFetched(LoadResult& result);
    void requestAsset(const XmlNode& element);
    void registerAssets();
    void fail(std::string_view cause);

    std::string _fileName;
    bool _isLoaded = false;
    bool _didFail = false;
    double _progress = 0;
    Ref<PendingLoad> _manifestFetch;
    /// Knows each file by its entry's index.
    Ref<FetchQueue> _queue;
    std::vector<BundleEntry> _entries;
};

} // namespace dve
