#pragma once

#include "engine/resource/provider/IResourceProvider.h"

#include <unordered_map>

namespace dve {

/// A provider that answers from a table of the resources that it has produced.
class ResourceProviderBase : public Object, public IResourceProvider {
    DVE_CLASS(ResourceProviderBase)

public:
    /// An `Error` before the engine has started.
    static void requireStartedEngine();

    explicit ResourceProviderBase(bool registerWithManager = true);

    bool isResourceKnown(const std::string& filename, const Class& kind) const override;
    Ref<Resource> getResource(const std::string& filename, const Class& kind, bool forceReload = false,
                              const std::string& fileLocation = {}) override;
    /// Disposes of the resource and forgets it.
    void unloadResource(const std::string& filename, const Class& kind, bool force = false) override;

protected:
    /// A new, named resource that is ready for what comes from the location. A `TypeError` if the class is
    /// no kind of resource.
    static Ref<Resource> makeResource(const std::string& filename, const Class& kind,
                                      const std::string& location);
    static void prepareFor(const std::string& location, Resource& resource);

    /// Takes the place of any resource of that name and kind, which is forgotten but not disposed of.
    void addResource(const std::string& filename, const Class& kind, Ref<Resource> resource);
    Ref<Resource> findResource(const std::string& key) const;

    /// By `resourceKey`.
    std::unordered_map<std::string, Ref<Resource>> resources;
};

} // namespace dve
