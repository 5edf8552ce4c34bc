#pragma once

#include "engine/resource/Resource.h"
#include "foundation/Strings.h"

namespace dve {

/// What the manager and every provider file a resource under: "sky.png[class ImageResource]".
inline std::string resourceKey(std::string_view filename, const Class& kind)
{
    return toLowerCase(filename) + kind.toString();
}

/// Knows or can produce resources for the `ResourceManager`.
class IResourceProvider {
    DVE_INTERFACE(IResourceProvider, "com.dorvik.engine.resource.provider.IResourceProvider")

public:
    /// Whether the provider answers for this resource.
    virtual bool isResourceKnown(const std::string& filename, const Class& kind) const = 0;
    /// The resource, which may still be loading, or null.
    virtual Ref<Resource> getResource(const std::string& filename, const Class& kind,
                                      bool forceReload = false, const std::string& fileLocation = {}) = 0;
    virtual void unloadResource(const std::string& filename, const Class& kind, bool force = false) = 0;
};

} // namespace dve
