#include "engine/resource/provider/FetchQueueResourceProvider.h"

#include "engine/resource/ImageResource.h"
#include "engine/resource/MP3Resource.h"
#include "platform/stage/Diagnostics.h"

namespace dve {

void FetchQueueResourceProvider::describe(ClassBuilder<FetchQueueResourceProvider>& type)
{
    type.named("com.dorvik.engine.resource.provider.FetchQueueResourceProvider")
        .extends<ResourceProviderBase>()
        .property("phase", &FetchQueueResourceProvider::phase);
}

FetchQueue::Form FetchQueueResourceProvider::deliveryForm(const Class& kind, const std::string& location)
{
    if (&kind == &classOf<MP3Resource>())
        return FetchQueue::Form::Sound;
    if (&kind == &classOf<ImageResource>() && !ImageResource::isCompressedLocation(location))
        return FetchQueue::Form::Image;
    return FetchQueue::Form::Raw;
}

FetchQueueResourceProvider::FetchQueueResourceProvider(const std::string& queueName, int connections,
                                                       bool registerWithManager)
    : ResourceProviderBase(registerWithManager), _queue(makeRef<FetchQueue>(queueName, connections))
{
    _queue->itemCompleted.add({this, &FetchQueueResourceProvider::onItemCompleted});
    _queue->itemFailed.add({this, &FetchQueueResourceProvider::onItemFailed});
}

Ref<Resource> FetchQueueResourceProvider::getResource(const std::string& filename, const Class& kind,
                                                      bool forceReload, const std::string& fileLocation)
{
    const std::string& location = fileLocation.empty() ? filename : fileLocation;
    const std::string key = resourceKey(filename, kind);
    Ref<Resource> resource = findResource(key);
    if (resource && !forceReload)
        return resource;

    if (resource && resource->isPending()) {
        resource->dispose();
        prepareFor(location, *resource);
    } else {
        resource = makeResource(filename, kind, location);
        addResource(filename, kind, resource);
    }
    resource->setLocation(location);
    _requested.insert(key);
    _queue->add(location, key, deliveryForm(kind, location));
    _queue->start();
    return resource;
}

void FetchQueueResourceProvider::onItemCompleted(const std::string& id)
{
    if (!_requested.erase(id))
        return;
    const Value content = _queue->takeContent(id);
    if (const Ref<Resource> resource = findResource(id))
        resource->initializeOrFail(content);
}

void FetchQueueResourceProvider::onItemFailed(const std::string& id, const std::string& error)
{
    // A file of a phase has no resource yet that could tell of its failure.
    if (!_requested.erase(id))
        Diagnostics::report(error);
    else if (const Ref<Resource> resource = findResource(id))
        resource->fail(error);
}

void FetchQueueResourceProvider::load(Callback<int> onPhaseCompleted, Callback<int, int> onProgress,
                                      std::function<PhaseList(int)> listPhase)
{
    _onPhaseCompleted = std::move(onPhaseCompleted);
    _onProgress = std::move(onProgress);
    _listPhase = std::move(listPhase);
    _phase = 1;
    _queue->completed.add({this, &FetchQueueResourceProvider::finishPhase});
    _queue->progressed.add({this, &FetchQueueResourceProvider::reportProgress});
    startPhase();
}

void FetchQueueResourceProvider::startPhase()
{
    _phaseEntries = _listPhase ? _listPhase(_phase) : provideResources();
    if (_phaseEntries.empty())
        return;
    std::erase_if(_phaseEntries, [](const PhaseEntry& entry) { return entry.url.empty() || !entry.type; });
    for (PhaseEntry& entry : _phaseEntries) {
        if (entry.id.empty())
            entry.id = resourceKey(entry.url, *entry.type);
        _queue->add(entry.url, entry.id, deliveryForm(*entry.type, entry.url));
    }
    _queue->start();
}

void FetchQueueResourceProvider::finishPhase()
{
    for (const PhaseEntry& entry : std::exchange(_phaseEntries, {})) {
        if (!_queue->contains(entry.id))
            continue;
        const Ref<Resource> resource = makeResource(entry.url, *entry.type, entry.url);
        resource->setLocation(entry.url);
        resource->initializeOrFail(_queue->takeContent(entry.id));
        addResource(entry.url, *entry.type, resource);
    }
    _onPhaseCompleted(_phase);
    ++_phase;
    startPhase();
}

void FetchQueueResourceProvider::reportProgress(double share)
{
    _onProgress(_phase, toInt32(roundHalfUp(100 * share)));
}

} // namespace dve
