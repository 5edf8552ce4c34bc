#pragma once

#include "engine/resource/Resource.h"
#include "engine/resource/provider/IResourceProvider.h"

#include <map>

namespace dve {

using ResourceCallback = Callback<Resource&>;

/// The one cache of resources, by name (in any letter case) and kind. It fetches nothing itself: it asks its
/// providers, and last of all the `FallbackResourceProvider`.
class ResourceManager final : public Object {
    DVE_CLASS(ResourceManager)

public:
    /// The content's scale. Unless it is 1, "{@}" in a location becomes "@x" and the factor.
    static double scaleFactor();
    static void setScaleFactor(double factor);

    /// Gives the shared resource at once, even while it loads or after it failed, and counts a reference.
    /// Null only for an empty name, a clash of kinds, or a refusal of the embedded-only mode.
    ///
    /// No callback runs inside this call: an outcome that is known already comes at the start of the next
    /// unpaused tick. The file is fetched from `fileLocation`, or else by its name.
    Ref<Resource> load(const std::string& filename, const Class& kind, const ResourceCallback& onLoaded = {},
                       const ResourceCallback& onFailed = {}, bool forceReload = false,
                       const std::string& fileLocation = {});

    /// `load<ImageResource>("Sky.png", {this, &Backdrop::onImageLoaded})`
    template <std::derived_from<Resource> Kind>
    Ref<Kind> load(const std::string& filename, const ResourceCallback& onLoaded = {},
                   const ResourceCallback& onFailed = {}, bool forceReload = false,
                   const std::string& fileLocation = {})
    {
        return load(filename, classOf<Kind>(), onLoaded, onFailed, forceReload, fileLocation)
            .template as<Kind>();
    }

    // These three take the name and kind as cached: without "{@}", and the concrete kind of a sound.

    /// Gives back one reference. With the last, or by force, the resource goes back to its provider.
    void unload(const std::string& filename, const Class& kind, bool force = false);
    bool isLoaded(const std::string& filename, const Class& kind) const;
    /// Neither loads nor counts.
    Ref<Resource> getResource(const std::string& filename, const Class& kind) const;

    /// The resources that a field of the document of `element` names and that have neither loaded nor
    /// failed yet.
    std::vector<Ref<Resource>> pendingNamedIn(const XmlNode& element) const;

    /// By its `resourceKey`.
    Ref<Resource> getResourceById(const std::string& key) const;
    /// For each cached resource, an object with "label", "data" and "resourceType".
    Ref<Array> resourceList() const;

    void registerResourceProvider(const Ref<IResourceProvider>& provider);

    /// Refuses whatever the embedded provider does not know.
    bool onlyLoadEmbeddedResources = false;
    /// Given the name of a resource that was refused for that reason.
    Callback<const std::string&> onEmbeddedFail;

private:
    Ref<Resource> obtain(const std::string& name, const Class& kind, bool forceReload,
                         const std::string& location);
    void refuseAsNotEmbedded(const std::string& name, const Class& kind, const ResourceCallback& onFailed);
    /// `sayEarlierFailure` is false where a place names the file, which then says what is wrong with it.
    void reportOutcome(Resource& resource, const std::string& name, const ResourceCallback& onLoaded,
                       const ResourceCallback& onFailed, bool sayEarlierFailure);
    void fail(Resource& resource, const ResourceCallback& onFailed, const std::string& message);

    std::map<std::string, Ref<Resource>> _cache;
    std::vector<Ref<IResourceProvider>> _providers;
};

} // namespace dve
