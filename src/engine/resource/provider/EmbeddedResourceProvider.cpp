#include "engine/resource/provider/EmbeddedResourceProvider.h"

#include "engine/debug/Logger.h"
#include "platform/stage/Diagnostics.h"

namespace dve {

void EmbeddedResourceProvider::describe(ClassBuilder<EmbeddedResourceProvider>& type)
{
    type.named("com.dorvik.engine.resource.provider.EmbeddedResourceProvider")
        .extends<ResourceProviderBase>();
}

void EmbeddedResourceProvider::registerResource(const std::string& filename, const Class& kind,
                                                const Value& content, const Ref<EmbeddedAsset>& assetClass)
{
    if (isResourceKnown(filename, kind)) {
        Logger::warn(this, "registerEmbeddedResource", "A resource from file {} has already been embedded.",
                     filename);
        return;
    }
    try {
        const Ref<Resource> resource = makeResource(filename, kind, filename);
        resource->setEmbeddedClass(assetClass);
        resource->initialize(content);
        addResource(filename, kind, resource);
    } catch (const std::exception& error) {
        const std::string lead = fmt::format("Could not instantiate resource {} due to error:", filename);
        Logger::error(this, "registerEmbeddedResources", "{}\n{}", lead, error.what());
        Diagnostics::report(lead + ' ' + error.what());
    }
}

void EmbeddedResourceProvider::unloadResource(const std::string& filename, const Class& kind, bool force)
{
    if (force)
        ResourceProviderBase::unloadResource(filename, kind);
}

} // namespace dve
