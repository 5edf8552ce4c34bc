#pragma once

#include "engine/resource/provider/ResourceProviderBase.h"
#include "foundation/Runtime.h"

namespace dve {

/// Holds the assets of bundles, which are served from memory. It joins the manager on its first use.
class EmbeddedResourceProvider final : public ResourceProviderBase {
    DVE_CLASS(EmbeddedResourceProvider)

public:
    static EmbeddedResourceProvider& instance() { return Runtime::get<EmbeddedResourceProvider>(); }

    /// Makes the resource and gives it the content at once. A second asset of the same name and kind, and one
    /// that cannot be made, are logged and left out.
    void registerResource(const std::string& filename, const Class& kind, const Value& content,
                          const Ref<EmbeddedAsset>& assetClass = nullptr);

    /// Does nothing unless forced, because the content could not be fetched again.
    void unloadResource(const std::string& filename, const Class& kind, bool force = false) override;
};

} // namespace dve
