#pragma once

#include "engine/resource/ImageResource.h"
#include "platform/gpu/texture/TextureAtlas.h"

namespace dve {

/// The texture cache: one texture for each picture, of which every caller gets a view of its own to dispose.
///
/// A texture that is kept under a bitmap goes with its last view. One under a resource stays until that has
/// new content, and one under a text stays for good. A request without usable pixels gives null.
class ResourceTextureManagerG2D final : public Object {
    DVE_CLASS(ResourceTextureManagerG2D)

public:
    ResourceTextureManagerG2D() = delete;

    static double scaleFactor();

    /// Kept under the key, or without one under the bitmap. If there is a texture already, the pixels and
    /// `repeat` play no part; a new one shows `upload`, or else the bitmap.
    static Ref<Texture> getTextureForBitmapData(const Ref<BitmapData>& bitmap, const std::string& key = {},
                                                const BitmapData* upload = nullptr, bool repeat = false);
    /// The first request decides `repeat`. An embedded image gives up its own pixels.
    static Ref<Texture> getTextureForResource(ImageResource* resource, bool repeat = false);

    // These two make no texture: they give nothing when there is none.

    static std::vector<Ref<Texture>> getTexturesForResource(const Resource* resource);
    static Ref<Texture> getTextureByKey(const std::string& key);

    /// The same atlas for as long as nobody disposes it.
    static Ref<TextureAtlas> getTextureAtlasForResource(ImageResource* resource);
    /// A region of that name that the atlas has already stays as it is.
    static Ref<Texture> getTextureForAtlasRegion(TextureAtlas& atlas, const std::string& name,
                                                 const TextureRegion& region);

    /// Disposes and forgets everything.
    static void releaseTextures();

    /// How many textures the cache keeps, and how many views of them and of regions have not been disposed.
    static std::size_t textureCount();
    static std::size_t viewCount();
};

} // namespace dve
