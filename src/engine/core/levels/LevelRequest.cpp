/*
 * Fetches the resources, bundles and level files of one level and tells when the last of them has
 * ended. An item raises `_pending` when it is asked for and lowers it in `onItemEnded`, which
 * reports completion at zero. Bundles that have to wait are queued and follow one another through
 * `onBundleEnded`. The level files are asked for once: after the last queued bundle, or straight
 * from `start` if none is queued.
 */
#include "engine/core/levels/LevelRequest.h"

#include "engine/DVE.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/resource/ResourceManager.h"
#include "engine/resource/bundle/ExternalResourceManager.h"

namespace dve {

LevelRequest::LevelRequest(LevelDescription needed, bool forceReload, LoadFileCallback loadFile)
    : _needed(std::move(needed)), _forceReload(forceReload), _loadFile(std::move(loadFile))
{
}

void LevelRequest::start()
{
    for (const ResourceDescription& resource : _needed.resources)
        requestResource(*_needed.getResourceDescription(resource.fileName));
    if (_waitingBundles.empty())
        requestLevelFiles();
    else if (!_hasOwnBundleUnderWay)
        requestWaitingBundle();
    // Gives back the count that `_pending` starts with. With two resources and one level file
    // asked for and none ended yet, it goes from 4 to 3 here, and the last item brings it to 0.
    onItemEnded(true);
}

void LevelRequest::requestResource(const ResourceDescription& resource)
{
    const std::string& name = resource.fileName;
    if (_loadFile) {
        ++_pending;
        _loadFile(name, whenItemEnds(true));
    } else if (resource.externalBundle) {
        requestBundle(name);
    } else if (!DVE::resourceManager().isLoaded(name, *resource.resourceClassType)) {
        ++_pending;
        DVE::resourceManager().load(name, *resource.resourceClassType, whenItemEnds(true),
                                    whenItemEnds(false), false, resource.fileLocation);
    }
}

void LevelRequest::requestBundle(const std::string& fileName)
{
    ExternalResourceManager& bundles = ExternalResourceManager::instance();
    if (bundles.isLoaded(fileName))
        return;
    // Counted before it is queued, so that the request cannot complete while the bundle still
    // waits.
    ++_pending;
    if (bundles.isLoadingBundle()) {
        _waitingBundles.push_back(fileName);
        return;
    }
    _hasOwnBundleUnderWay = true;
    bundles.load(fileName, {this, [this] { onBundleEnded(true, false); }},
                 {this, [this] { onBundleEnded(false, false); }}, true);
}

void LevelRequest::requestWaitingBundle()
{
    ExternalResourceManager& bundles = ExternalResourceManager::instance();
    // Someone else's bundle is loading, and nobody tells this request when it ends.
    if (bundles.isLoadingBundle())
        return DVE::callLater({this, &LevelRequest::requestWaitingBundle}, true);
    bundles.load(_waitingBundles.front(), {this, [this] { onBundleEnded(true, true); }},
                 {this, [this] { onBundleEnded(false, true); }});
}

void LevelRequest::onBundleEnded(bool loaded, bool wasWaiting)
{
    if (wasWaiting)
        _waitingBundles.pop_front();
    if (!_waitingBundles.empty())
        requestWaitingBundle();
    else if (wasWaiting)
        requestLevelFiles();
    // Comes last, so that level files asked for above are counted already; ending this item first
    // could bring `_pending` to 0 too early.
    onItemEnded(loaded);
}

void LevelRequest::requestLevelFiles()
{
    for (const std::string& file : _needed.files) {
        if (_loadFile) {
            ++_pending;
            _loadFile(file, whenItemEnds(true));
        } else if (!DVE::templateManager().hasFile(file)) {
            ++_pending;
            DVE::templateManager().loadFile(file, _forceReload, {this, &LevelRequest::onItemEnded});
        }
    }
}

void LevelRequest::onItemEnded(bool loaded)
{
    // Copies, since a listener may cancel this request.
    if (!loaded)
        Callback<>{onItemFailed}();
    if (--_pending == 0)
        Callback<>{onComplete}();
}

} // namespace dve
