/*
 * Makes textures from bitmaps and resources, keeps each as an origin under a bitmap, a text key or
 * a resource, and lends callers views of it. A request looks in one of three maps, uploads the
 * pixels on a miss, and passes through lend, which records the view and listens for its disposal.
 * Only origins kept under a bitmap are counted: the last view to be disposed erases the entry. A
 * resource's entry goes when the resource reports new content, and releaseTextures empties all
 * maps at once.
 */
#include "gpu2D/ResourceTextureManagerG2D.h"

#include "engine/debug/Logger.h"
#include "engine/resource/ResourceManager.h"
#include "foundation/Runtime.h"
#include "platform/display/ImageCodec.h"

#include <unordered_map>

namespace dve {

namespace {

class TextureCache final : public Object {
public:
    struct BitmapEntry {
        /// Held so that no other bitmap gets its address.
        Ref<BitmapData> bitmap;
        // The cache's own texture, which is not lent out; callers get views made from it.
        Ref<Texture> origin;
        int views = 0;
    };

    struct ResourceEntry {
        Ref<Resource> resource;
        Ref<Texture> origin;
        Ref<TextureAtlas> atlas;
    };

    struct Loan {
        Ref<Texture> view;
        /// The key of the entry that counts this view, if one does.
        const BitmapData* bitmap;
    };

    static TextureCache& instance() { return Runtime::get<TextureCache>(); }

    // Views leave the cache through here. Holding the view in loans keeps its address, which is
    // the key, from being reused until it is disposed.
    Ref<Texture> lend(const Ref<Texture>& view, const BitmapData* bitmap = nullptr)
    {
        loans[view.get()] = {view, bitmap};
        view->disposed.add({this, &TextureCache::releaseTexture});
        return view;
    }

    void add(ImageResource& resource, Ref<Texture> origin)
    {
        byResource[&resource] = {&resource, std::move(origin), nullptr};
        // Before all others, who answer the event by asking for the texture again.
        resource.addEventListener(ResourceEvent::UPDATED_EVENT, {this, &TextureCache::onResourceUpdated},
                                  {.priority = std::numeric_limits<int>::max()});
    }

    std::unordered_map<const BitmapData*, BitmapEntry> byBitmap;
    std::unordered_map<std::string, Ref<Texture>> byKey;
    std::unordered_map<const Resource*, ResourceEntry> byResource;
    std::unordered_map<const Texture*, Loan> loans;

private:
    void releaseTexture(Texture& view)
    {
        // Taken out rather than looked up, so the view lives to the end of this call. A loan
        // without a bitmap has a null key, which byBitmap never holds, so nothing is counted down
        // for it.
        const auto loan = loans.extract(&view);
        const auto entry = loan ? byBitmap.find(loan.mapped().bitmap) : byBitmap.end();
        if (entry != byBitmap.end() && --entry->second.views == 0)
            byBitmap.erase(entry);
    }

    void onResourceUpdated(ResourceEvent& event)
    {
        // The next request then uploads the new content. Views already lent are not disposed here,
        // but the atlas is, which makes getTextureAtlasForResource build another.
        const auto entry = byResource.extract(event.resourceObject.get());
        if (entry && entry.mapped().atlas)
            entry.mapped().atlas->dispose();
    }
};

Ref<Texture> textureOf(const BitmapData* pixels, bool repeat)
{
    if (!pixels || pixels->rect().isEmpty())
        return nullptr;
    return Texture::fromBitmap(*pixels, {.repeat = repeat, .scale = ResourceManager::scaleFactor()});
}

/// A bitmap or the bytes of a file. An embedded image that has given up its content makes it again.
Value contentOf(const ImageResource& resource)
{
    if (resource.bitmapData())
        return resource.bitmapData();
    if (resource.compressedData() && !resource.compressedData()->bytes.empty())
        return resource.compressedData();
    return resource.embeddedClass() ? resource.embeddedClass()->instantiate() : nullptr;
}

Ref<Texture> textureOf(ImageResource& resource, bool repeat)
{
    try {
        // Kept in a local, since an embedded image may have made this content just now and nothing
        // else need hold it during the upload.
        const Value content = contentOf(resource);
        const ByteArray* file = content.as<ByteArray>();
        if (!file)
            return textureOf(content.as<BitmapData>(), repeat);
        if (!resource.isCompressedImage)
            return textureOf(decodeImage(file->bytes).get(), repeat);
        return Texture::fromCompressed(file->bytes,
                                       {.repeat = repeat, .scale = ResourceManager::scaleFactor()});
    } catch (const FormatError& error) {
        // Every layer that shows the file meets the fault, and the log names it once.
        if (const std::string complaint =
                fmt::format("Could not make a texture of '{}': {}", resource.location(), error.what());
            resource.isNewComplaint(complaint))
            Logger::error(classOf<ResourceTextureManagerG2D>(), "getTextureForResource", "{}", complaint);
        // Done on each failure, logged or not. With null returned, nothing enters the cache.
        resource.reportUnusable(error.what());
        return nullptr;
    }
}

} // namespace

void ResourceTextureManagerG2D::describe(ClassBuilder<ResourceTextureManagerG2D>& type)
{
    type.named("com.dorvik.gpu2D.ResourceTextureManagerG2D")
        .staticProperty("scaleFactor", &scaleFactor)
        .staticMethod("getTextureByKey", &getTextureByKey)
        .staticMethod("releaseTextures", &releaseTextures);
}

double ResourceTextureManagerG2D::scaleFactor()
{
    return ResourceManager::scaleFactor();
}

Ref<Texture> ResourceTextureManagerG2D::getTextureForBitmapData(const Ref<BitmapData>& bitmap,
                                                                const std::string& key,
                                                                const BitmapData* upload, bool repeat)
{
    if (!bitmap)
        return nullptr;
    TextureCache& cache = TextureCache::instance();
    if (key.empty() ? !cache.byBitmap.contains(bitmap.get()) : !cache.byKey.contains(key)) {
        // A failed upload leaves no entry behind, so a later request tries again.
        const Ref<Texture> origin = textureOf(upload ? upload : bitmap.get(), repeat);
        if (!origin)
            return nullptr;
        if (key.empty())
            cache.byBitmap[bitmap.get()] = {bitmap, origin};
        else
            cache.byKey[key] = origin;
    }
    if (!key.empty())
        return getTextureByKey(key);
    TextureCache::BitmapEntry& entry = cache.byBitmap.at(bitmap.get());
    // Two requests for one bitmap give views = 2; releaseTexture takes it to 1, then to 0, and
    // there the cache lets go of the texture and the bitmap.
    ++entry.views;
    return cache.lend(entry.origin->view(), bitmap.get());
}

Ref<Texture> ResourceTextureManagerG2D::getTextureForResource(ImageResource* resource, bool repeat)
{
    TextureCache& cache = TextureCache::instance();
    if (!cache.byResource.contains(resource)) {
        // A null or unloaded resource gives null and is not cached.
        const Ref<Texture> origin = resource && resource->isLoaded() ? textureOf(*resource, repeat) : nullptr;
        if (!origin)
            return nullptr;
        cache.add(*resource, origin);
        // Comes after the upload, which reads the pixels. contentOf can make them again from the
        // embedded class.
        if (resource->embeddedClass())
            resource->dispose();
    }
    return cache.lend(cache.byResource.at(resource).origin->view());
}

std::vector<Ref<Texture>> ResourceTextureManagerG2D::getTexturesForResource(const Resource* resource)
{
    TextureCache& cache = TextureCache::instance();
    const auto found = cache.byResource.find(resource);
    if (found == cache.byResource.end())
        return {};
    return {cache.lend(found->second.origin->view())};
}

Ref<Texture> ResourceTextureManagerG2D::getTextureByKey(const std::string& key)
{
    TextureCache& cache = TextureCache::instance();
    const auto found = cache.byKey.find(key);
    return found == cache.byKey.end() ? nullptr : cache.lend(found->second->view());
}

Ref<TextureAtlas> ResourceTextureManagerG2D::getTextureAtlasForResource(ImageResource* resource)
{
    auto& entries = TextureCache::instance().byResource;
    const auto found = entries.find(resource);
    if (found != entries.end() && found->second.atlas && !found->second.atlas->isDisposed())
        return found->second.atlas;
    const Ref<Texture> view = getTextureForResource(resource);
    // Looked up afresh, because getTextureForResource may have inserted the entry. If this is the
    // first request for the resource, its texture is made without repeat.
    return view ? entries.at(resource).atlas = makeRef<TextureAtlas>(view) : nullptr;
}

Ref<Texture> ResourceTextureManagerG2D::getTextureForAtlasRegion(TextureAtlas& atlas, const std::string& name,
                                                                 const TextureRegion& region)
{
    if (!atlas.getRegion(name))
        atlas.addRegion(name, region);
    // Lent without a bitmap key: such a view counts in viewCount but in no origin's entry.
    return TextureCache::instance().lend(atlas.getTexture(name));
}

void ResourceTextureManagerG2D::releaseTextures()
{
    TextureCache& cache = TextureCache::instance();
    cache.byBitmap.clear();
    cache.byKey.clear();
    cache.byResource.clear();
    // Each disposal calls releaseTexture, which erases from loans. With the map swapped out first,
    // it finds nothing there, and the map being walked does not change.
    for (const auto& [key, loan] : std::exchange(cache.loans, {}))
        loan.view->dispose();
}

std::size_t ResourceTextureManagerG2D::textureCount()
{
    const TextureCache& cache = TextureCache::instance();
    return cache.byBitmap.size() + cache.byKey.size() + cache.byResource.size();
}

std::size_t ResourceTextureManagerG2D::viewCount()
{
    return TextureCache::instance().loans.size();
}

} // namespace dve
