#include "engine/resource/provider/FallbackResourceProvider.h"

namespace dve {

void FallbackResourceProvider::describe(ClassBuilder<FallbackResourceProvider>& type)
{
    type.named("com.dorvik.engine.resource.provider.FallbackResourceProvider")
        .extends<FetchQueueResourceProvider>();
}

void FallbackResourceProvider::unloadResource(const std::string& filename, const Class& kind, bool)
{
    ResourceProviderBase::unloadResource(filename, kind);
}

} // namespace dve
