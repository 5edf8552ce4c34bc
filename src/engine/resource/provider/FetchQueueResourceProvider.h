#pragma once

#include "engine/resource/provider/ResourceProviderBase.h"
#include "platform/io/FetchQueue.h"

#include <unordered_set>

namespace dve {

/// Fetches files through a queue of its own: on request, or ahead of time in phases.
class FetchQueueResourceProvider : public ResourceProviderBase {
    DVE_CLASS(FetchQueueResourceProvider)

public:
    static constexpr int defaultConnections = 12;

    /// One file of a phase. Its location is also its name.
    struct PhaseEntry {
        std::string url;
        const Class* type = nullptr;
        /// What the queue knows the file by, if not by its `resourceKey`.
        std::string id;
    };
    using PhaseList = std::vector<PhaseEntry>;

    /// The form in which that kind wants what comes from that location.
    static FetchQueue::Form deliveryForm(const Class& kind, const std::string& location);

    explicit FetchQueueResourceProvider(const std::string& queueName, int connections = defaultConnections,
                                        bool registerWithManager = true);

    /// A forced reload makes a new resource, unless the old one is still pending: that one is kept, so that
    /// whoever waits for it gets the outcome of the new fetch.
    Ref<Resource> getResource(const std::string& filename, const Class& kind, bool forceReload = false,
                              const std::string& fileLocation = {}) override;
    /// Keeps what it has fetched.
    void unloadResource(const std::string&, const Class&, bool = false) override {}

    /// Preloads phase 1, 2 and so on, until one has no entries. Each callback is given the phase;
    /// `onProgress` also a whole percentage. Without `listPhase`, `provideResources` is asked.
    void load(Callback<int> onPhaseCompleted = {}, Callback<int, int> onProgress = {},
              std::function<PhaseList(int)> listPhase = {});
    int phase() const { return _phase; }

protected:
    /// The entries of the present `phase`.
    virtual PhaseList provideResources() { return {}; }

private:
    void onItemCompleted(const std::string& id);
    void onItemFailed(const std::string& id, const std::string& error);

    void startPhase();
    void finishPhase();
    void reportProgress(double share);

    Ref<FetchQueue> _queue;
    /// The keys of the items that `getResource` has queued.
    std::unordered_set<std::string> _requested;

    int _phase = 1;
    PhaseList _phaseEntries;
    Callback<int> _onPhaseCompleted;
    Callback<int, int> _onProgress;
    std::function<PhaseList(int)> _listPhase;
};

} // namespace dve
