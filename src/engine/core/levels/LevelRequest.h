#pragma once

#include "engine/core/levels/LevelDescription.h"
#include "foundation/events/Callback.h"

#include <deque>

namespace dve {

/// Takes over the loading of a file or resource: it is given the name, and what to call later, when it is
/// ready.
using LoadFileCallback = std::function<void(const std::string& name, Callback<> onReady)>;

/// Fetches what one request for a level needs: resources all at once, bundles one at a time, and level files
/// when no bundle waits any more, since a bundle may hold them.
///
/// It is the receiver of every report, so those of a request that has been dropped are never heard.
class LevelRequest final : public Object {
public:
    /// The files and resources of `needed` are what is fetched.
    LevelRequest(LevelDescription needed, bool forceReload, LoadFileCallback loadFile);

    /// With nothing to wait for, it completes inside this call.
    void start();
    /// No callback follows.
    void cancel() { onItemFailed = onComplete = nullptr; }
    bool isComplete() const { return _pending == 0; }

    Callback<> onItemFailed;
    /// Every item has arrived or failed.
    Callback<> onComplete;

private:
    void requestResource(const ResourceDescription& resource);
    void requestBundle(const std::string& fileName);
    void requestWaitingBundle();
    void onBundleEnded(bool loaded, bool wasWaiting);
    void requestLevelFiles();
    void onItemEnded(bool loaded);
    Callback<> whenItemEnds(bool loaded)
    {
        return {this, [this, loaded] { onItemEnded(loaded); }};
    }

    LevelDescription _needed;
    bool _forceReload;
    LoadFileCallback _loadFile;
    std::deque<std::string> _waitingBundles;
    bool _hasOwnBundleUnderWay = false;
    /// Starts at one for `start` itself, so that the request cannot complete while it is still asking.
    int _pending = 1;
};

} // namespace dve
