#include "engine/resource/provider/ResourceProviderBase.h"

#include "engine/DVE.h"
#include "engine/resource/ImageResource.h"
#include "engine/resource/ResourceManager.h"

namespace dve {

void ResourceProviderBase::describe(ClassBuilder<ResourceProviderBase>& type)
{
    type.named("com.dorvik.engine.resource.provider.ResourceProviderBase")
        .extends<Object>()
        .implements<IResourceProvider>();
}

void ResourceProviderBase::requireStartedEngine()
{
    if (!DVE::started())
        throw Error("Cannot instantiate a ResourceBundle until you have called DVE.startup(this);. Move the "
                    "call to new YourResourceBundle(); to occur AFTER the call to DVE.startup().");
}

ResourceProviderBase::ResourceProviderBase(bool registerWithManager)
{
    requireStartedEngine();
    if (registerWithManager)
        DVE::resourceManager().registerResourceProvider(this);
}

bool ResourceProviderBase::isResourceKnown(const std::string& filename, const Class& kind) const
{
    return static_cast<bool>(findResource(resourceKey(filename, kind)));
}

Ref<Resource> ResourceProviderBase::getResource(const std::string& filename, const Class& kind, bool,
                                                const std::string&)
{
    return findResource(resourceKey(filename, kind));
}

void ResourceProviderBase::unloadResource(const std::string& filename, const Class& kind, bool)
{
    if (const auto entry = resources.extract(resourceKey(filename, kind)); entry && entry.mapped())
        entry.mapped()->dispose();
}

Ref<Resource> ResourceProviderBase::makeResource(const std::string& filename, const Class& kind,
                                                 const std::string& location)
{
    if (!kind.isA(classOf<Resource>()))
        throw TypeError(fmt::format("{} is not a kind of resource.", kind.name()));
    const Ref<Resource> resource = kind.construct().as<Resource>();
    resource->setFilename(filename);
    prepareFor(location, *resource);
    return resource;
}

void ResourceProviderBase::prepareFor(const std::string& location, Resource& resource)
{
    if (auto* image = dynamic_cast<ImageResource*>(&resource))
        image->isCompressedImage = ImageResource::isCompressedLocation(location);
}

void ResourceProviderBase::addResource(const std::string& filename, const Class& kind, Ref<Resource> resource)
{
    resources[resourceKey(filename, kind)] = std::move(resource);
}

Ref<Resource> ResourceProviderBase::findResource(const std::string& key) const
{
    const auto found = resources.find(key);
    return found != resources.end() ? found->second : nullptr;
}

} // namespace dve
