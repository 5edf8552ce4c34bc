#pragma once

#include "engine/resource/provider/FetchQueueResourceProvider.h"
#include "foundation/Runtime.h"

namespace dve {

/// Fetches whatever no registered provider answers for.
class FallbackResourceProvider final : public FetchQueueResourceProvider {
    DVE_CLASS(FallbackResourceProvider)

public:
    static FallbackResourceProvider& instance() { return Runtime::get<FallbackResourceProvider>(); }

    FallbackResourceProvider() : FetchQueueResourceProvider("DVEFallbackProvider", defaultConnections, false)
    {
    }

    bool isResourceKnown(const std::string&, const Class&) const override { return true; }
    /// Disposes of the resource; the next request fetches the file again.
    void unloadResource(const std::string& filename, const Class& kind, bool force = false) override;
};

} // namespace dve
