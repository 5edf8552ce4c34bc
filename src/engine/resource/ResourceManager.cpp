/*
 * Hands out shared resources from one cache and has providers fetch what it lacks. A load strips
 * the scale marker from the name, settles the kind of a sound and looks up the key made of both.
 * On a miss, obtain asks the providers, and the result is cached whatever its state. reportOutcome
 * then answers the callbacks, by a deferred call if the outcome is known or by listeners if it is
 * pending. A load that gives a resource counts one reference, and unload drops the entry once the
 * count is down to zero, or at once by force.
 */
#include "engine/resource/ResourceManager.h"

#include "engine/DVE.h"
#include "engine/DVUtil.h"
#include "engine/debug/Logger.h"
#include "engine/resource/ImageResource.h"
#include "engine/resource/MP3Resource.h"
#include "engine/resource/WAVResource.h"
#include "engine/resource/provider/EmbeddedResourceProvider.h"
#include "engine/resource/provider/FallbackResourceProvider.h"
#include "engine/serialization/Serializer.h"
#include "foundation/Lists.h"
#include "foundation/Strings.h"
#include "platform/stage/Diagnostics.h"

namespace dve {

namespace {

// Kept by Runtime and shared by the static getter and setter. It is 1 until set, which makes "{@}"
// drop out of locations.
struct ContentScale {
    double factor = 1;
};

/// At scale 1 the marker goes, and with it the separator that follows.
std::string resolveMarker(std::string text, double scale)
{
    // For "art/{@}/Sky.png", scale 1 erases four characters, the marker and the slash, and gives
    // "art/Sky.png"; scale 2 gives "art/@x2/Sky.png". Only the first marker is handled.
    constexpr std::string_view marker = "{@}";
    const std::size_t at = text.find(marker);
    if (at == std::string::npos)
        return text;
    if (scale == 1)
        return text.erase(at, marker.size() + 1);
    return text.replace(at, marker.size(), "@x" + numberToString(scale));
}

const Class& concreteKind(const Class& kind, const std::string& location)
{
    // Only the exact base kind is refined. "Boom.WAV" gives WAVResource, as case is ignored; an
    // extension other than mp3 or wav leaves the base kind.
    if (&kind != &classOf<SoundResource>())
        return kind;
    const std::string extension = toLowerCase(DVUtil::getFileExtension(location));
    return extension == "mp3" ? classOf<MP3Resource>() : extension == "wav" ? classOf<WAVResource>() : kind;
}

void callLater(const ResourceCallback& callback, const Ref<Resource>& resource)
{
    // The lambda holds a Ref, so the resource lives until the callback has run, even if it is
    // unloaded before then.
    if (callback)
        DVE::callLater([callback, resource] { callback(*resource); });
}

// Captures a plain reference: a Ref inside the resource's own listener would keep that resource
// alive through itself.
void callOnEvent(const ResourceCallback& callback, Resource& resource, Name type)
{
    // One caller's error must not leave the others waiting.
    if (callback)
        resource.addEventListener(type,
                                  [callback, &resource] { Diagnostics::guard([&] { callback(resource); }); });
}

} // namespace

void ResourceManager::describe(ClassBuilder<ResourceManager>& type)
{
    type.named("com.dorvik.engine.resource.ResourceManager")
        .extends<Object>()
        .staticProperty("scaleFactor", &ResourceManager::scaleFactor)
        .field("onlyLoadEmbeddedResources", &ResourceManager::onlyLoadEmbeddedResources)
        .property("resourceList", &ResourceManager::resourceList)
        .method("getResourceById", &ResourceManager::getResourceById);
}

double ResourceManager::scaleFactor()
{
    return Runtime::get<ContentScale>().factor;
}

void ResourceManager::setScaleFactor(double factor)
{
    // Affects later fetches only. The cache key leaves the scale out, so a cached resource is
    // still given as it was until it is unloaded or reloaded by force.
    Runtime::get<ContentScale>().factor = factor;
}

Ref<Resource> ResourceManager::load(const std::string& filename, const Class& kind,
                                    const ResourceCallback& onLoaded, const ResourceCallback& onFailed,
                                    bool forceReload, const std::string& fileLocation)
{
    if (filename.empty()) {
        Logger::error(this, "load", "Cannot load a {} with empty filename.", kind.toString());
        return nullptr;
    }
    // Resolved at scale 1 whatever the current scale, so that one resource keeps one name and one
    // key, while the location below follows the real scale.
    const std::string name = resolveMarker(filename, 1);
    const std::string location = resolveMarker(fileLocation.empty() ? filename : fileLocation, scaleFactor());
    const Class& wanted = concreteKind(kind, location);
    const std::string key = resourceKey(name, wanted);

    // Erasing first makes the lookup miss, so a new object is obtained. Those who hold the old one
    // keep it.
    if (forceReload)
        _cache.erase(key);
    Ref<Resource> resource = getResourceById(key);
    if (!resource) {
        // Asked only on a miss: what is cached already is given even in the embedded-only mode.
        if (onlyLoadEmbeddedResources &&
            !EmbeddedResourceProvider::instance().isResourceKnown(name, wanted)) {
            refuseAsNotEmbedded(name, wanted, onFailed);
            return nullptr;
        }
        resource = obtain(name, wanted, forceReload, location);
        // A pending or failed resource is cached too, so later loads share it instead of fetching
        // again.
        _cache[key] = resource;
    } else if (!wanted.isInstance(resource)) {
        // The cache holds whatever class a provider returned, so a hit is checked against the
        // wanted kind. This return, like the other null ones, comes before the count, so no unload
        // is owed.
        fail(*resource, onFailed,
             fmt::format("The resource {} is already loaded, but is of type {} rather than the specified {}.",
                         name, resource->objectClass().name(), wanted.toString()));
        return nullptr;
    }
    // A file that a field of a file names is said to be wrong where it is named.
    const XmlNode& place = Serializer::instance().fieldBeingRead();
    // Noting the place is what lets pendingNamedIn find this resource by the document that names
    // it.
    if (place)
        resource->noteNamedAt(place);
    reportOutcome(*resource, name, onLoaded, onFailed, !place);
    resource->incrementReferenceCount();
    return resource;
}

Ref<Resource> ResourceManager::obtain(const std::string& name, const Class& kind, bool forceReload,
                                      const std::string& location)
{
    // The last provider that knows the resource has the say. One may register another meanwhile.
    Ref<Resource> resource;
    for (const Ref<IResourceProvider>& provider : std::vector(_providers))
        if (provider->isResourceKnown(name, kind))
            resource = provider->getResource(name, kind, forceReload, location);
    // The fallback is not asked whether it knows the resource; it has to give one, since the lines
    // below use it without a null check.
    if (!resource)
        resource = FallbackResourceProvider::instance().getResource(name, kind, forceReload, location);

    // A name that the provider has set itself is kept.
    if (resource->filename().isNull())
        resource->setFilename(name);
    // Judged by the location, as the file fetched may have another extension than the name it is
    // requested by.
    if (const auto image = resource.as<ImageResource>();
        image && ImageResource::isCompressedLocation(location))
        image->isCompressedImage = true;
    return resource;
}

void ResourceManager::refuseAsNotEmbedded(const std::string& name, const Class& kind,
                                          const ResourceCallback& onFailed)
{
    const std::string reason = "not embedded in the program with type " + kind.toString() + ".";
    // load returns null here, but onFailed takes a reference, so an uncached Resource that has
    // already failed carries the name and the reason to it.
    const auto standIn = makeRef<Resource>();
    standIn->setFilename(name);
    standIn->fail("It is " + reason);
    fail(*standIn, onFailed, fmt::format("'{}' was not loaded because it was {}", name, reason));
    // The name is passed on before load returns, while onFailed above waits for a later tick.
    onEmbeddedFail(name);
}

void ResourceManager::reportOutcome(Resource& resource, const std::string& name,
                                    const ResourceCallback& onLoaded, const ResourceCallback& onFailed,
                                    bool sayEarlierFailure)
{
    // Failure is tested before success, and a resource that is neither is pending. The complaint
    // is checked for newness only if it may be logged at all.
    if (resource.didFail()) {
        // Each user of the file asks for it in turn, and the resource has said why it failed.
        if (const std::string complaint = fmt::format("The resource {} has previously failed to load", name);
            sayEarlierFailure && resource.isNewComplaint(complaint))
            Logger::error(this, "load", "{}", complaint);
        callLater(onFailed, &resource);
    } else if (resource.isLoaded()) {
        callLater(onLoaded, &resource);
    } else {
        // Both listeners are added because the outcome is still open.
        callOnEvent(onLoaded, resource, ResourceEvent::LOADED_EVENT);
        callOnEvent(onFailed, resource, ResourceEvent::FAILED_EVENT);
    }
}

void ResourceManager::fail(Resource& resource, const ResourceCallback& onFailed, const std::string& message)
{
    Logger::error(this, "load", "{}", message);
    callLater(onFailed, &resource);
}

void ResourceManager::unload(const std::string& filename, const Class& kind, bool force)
{
    const Ref<Resource> resource = getResource(filename, kind);
    if (!resource) {
        Logger::warn(this, "Unload", "The resource from file {} of type {} is not loaded.", filename,
                     kind.toString());
        return;
    }
    // After two loads the count is 2: the first unload leaves 1 and returns, the second reaches 0
    // and goes on. With force it goes on at any count.
    resource->decrementReferenceCount();
    if (resource->referenceCount() > 0 && !force)
        return;

    // The local Ref still holds the resource, so erasing the entry cannot destroy it in the middle
    // of this call.
    _cache.erase(resourceKey(filename, kind));
    const auto knowsIt = [&](const auto& provider) { return provider->isResourceKnown(filename, kind); };
    if (const auto provider = std::ranges::find_if(_providers, knowsIt); provider != _providers.end())
        (*provider)->unloadResource(filename, kind, force);
    else
        FallbackResourceProvider::instance().unloadResource(filename, kind);
}

bool ResourceManager::isLoaded(const std::string& filename, const Class& kind) const
{
    const Ref<Resource> resource = getResource(filename, kind);
    // False both for a resource that is not cached and for one that is pending or has failed.
    return resource && resource->isLoaded();
}

Ref<Resource> ResourceManager::getResource(const std::string& filename, const Class& kind) const
{
    return getResourceById(resourceKey(filename, kind));
}

std::vector<Ref<Resource>> ResourceManager::pendingNamedIn(const XmlNode& element) const
{
    std::vector<Ref<Resource>> pending;
    // Goes through the whole cache, in key order. A resource requested outside the reading of a
    // field has no place noted by load.
    for (const auto& [key, resource] : _cache)
        if (resource->isPending() && resource->isNamedIn(element))
            pending.push_back(resource);
    return pending;
}

Ref<Resource> ResourceManager::getResourceById(const std::string& key) const
{
    const auto found = _cache.find(key);
    return found != _cache.end() ? found->second : nullptr;
}

Ref<Array> ResourceManager::resourceList() const
{
    const auto list = makeRef<Array>();
    for (const auto& [key, resource] : _cache)
        list->items.emplace_back(DynamicObject::of({{"label", resource->filename()},
                                                    {"data", resource->filename()},
                                                    {"resourceType", resource->objectClass().name()}}));
    return list;
}

void ResourceManager::registerResourceProvider(const Ref<IResourceProvider>& provider)
{
    // Order matters, since in obtain a later provider overrides an earlier one. A repeated
    // registration keeps the first position.
    if (!containsItem(_providers, provider))
        _providers.push_back(provider);
    else
        Logger::warn(classOf<ResourceManager>(), "registerResourceProvider",
                     "Tried to register ResourceProvider '{}' twice. Ignoring...", Value(provider));
}

} // namespace dve
