/*
 * Cuts a sheet's image into textures that are regions of one atlas. This needs a GPU context:
 * without one `isLoaded` is false and `getSourceFrames` gives nothing, and a sheet made too early
 * waits for the renderers' signal to build its frames. `cutFrames` joins the atlas and the divider
 * into data that sheets of the same file can share through the cache key.
 */
#include "gpu2D/spritesheet/SpriteSheetComponentG2D.h"

#include "engine/debug/Logger.h"
#include "gpu2D/InitializationUtilG2D.h"
#include "gpu2D/ResourceTextureManagerG2D.h"
#include "gpu2D/spritesheet/CachedFramesDataG2D.h"
#include "platform/gpu/GpuSystem.h"
#include "rendering2D/spritesheet/dividers/ISpriteSheetNamedFramesDivider.h"

#include <set>

namespace dve {

void SpriteSheetComponentG2D::describe(ClassBuilder<SpriteSheetComponentG2D>& type)
{
    type.named("com.dorvik.gpu2D.spritesheet.SpriteSheetComponentG2D")
        .extends<SpriteSheetComponent>()
        .implements<ISpriteSheetG2D>()
        .method("releaseAllTextures", [](SpriteSheetComponentG2D&) { releaseAllTextures(); });
}

SpriteSheetComponentG2D::SpriteSheetComponentG2D()
{
    // The callback is static and needs no sheet, so `releaseSource` has nothing to take back for
    // it.
    InitializationUtilG2D::callOnEveryDisposal<&releaseAllTextures>();
    if (!GpuSystem::instance().hasContext())
        InitializationUtilG2D::initializeRenderers().addOnce(
            {this, &SpriteSheetComponentG2D::onContextReady});
}

bool SpriteSheetComponentG2D::isLoaded()
{
    // Either an image or given bitmaps will do, but the context and the divider are needed in both
    // cases.
    return GpuSystem::instance().hasContext() && (image() || hasGivenBitmaps()) && divider();
}

void SpriteSheetComponentG2D::setImageData(Ref<BitmapData>)
{
    Logger::error(
        this, "set imageData",
        "You can't set the BitmapData of a GPU SpriteSheetComponent. You must use an ImageResource.");
}

Point SpriteSheetComponentG2D::imageSize() const
{
    // A compressed image tells its size only once it has been made into a texture.
    const auto atlas = image() && image()->isCompressedImage
                           ? ResourceTextureManagerG2D::getTextureAtlasForResource(image())
                           : nullptr;
    return atlas ? atlas->texture().source().pixels().rect().size() : SpriteSheetComponent::imageSize();
}

std::optional<FrameList> SpriteSheetComponentG2D::getSourceFrames()
{
    return GpuSystem::instance().hasContext() && image() && image()->isLoaded() ? dividedFrames()
                                                                                : std::nullopt;
}

Ref<CachedFramesData> SpriteSheetComponentG2D::cutFrames()
{
    const Ref<TextureAtlas> atlas = ResourceTextureManagerG2D::getTextureAtlasForResource(image());
    if (!atlas)
        return nullptr;

    // A divider that names its frames also tells how they were trimmed and rotated. With any
    // other, a region is just its area, and the names come from the index: "i_0", "i_1" and so on.
    auto* named = dynamic_cast<ISpriteSheetNamedFramesDivider*>(divider());
    FrameList cut;
    std::optional<Rectangle> extent;
    std::set<std::string, std::less<>> regionNames;
    for (int index = 0; index < divider()->frameCount(); ++index) {
        const TextureRegion region{.area = divider()->getFrameArea(index),
                                   .frame = named ? named->getFrameAreaUnTrimmed(index) : std::nullopt,
                                   .rotated = named && named->isFrameAreaRotated(index)};
        std::string name = named ? named->getFrameNameByIndex(index).str() : fmt::format("i_{}", index);
        // The atlas keeps one region to a name, but names end at their first full stop, so frames of a list
        // may share one. A later frame of that name gets a region of its own, under a name with a full stop,
        // which no frame's name has.
        if (!regionNames.insert(name).second)
            name = fmt::format("{}.{}", name, index);
        // If frames 0 and 4 are both called "run", their regions are "run" and "run.4". The list
        // keeps the divider's order, so an index means the same frame in both.
        const auto texture = ResourceTextureManagerG2D::getTextureForAtlasRegion(*atlas, name, region);
        cut.push_back(texture);
        // Remains unset if the divider has no frames.
        extent = boundsWithFrame(extent, texture->content().size());
    }
    // The data gets its own copy of the divider, since it may be shared beyond this sheet.
    return makeRef<CachedFramesDataG2D>(std::move(cut), imageFilename(), divider()->clone(), extent, atlas);
}

std::string SpriteSheetComponentG2D::getFramesCacheKey() const
{
    // "hero.png" becomes "hero.png:GPU". Without a file name the key stays empty, as a bare ":GPU"
    // would be the same for all such sheets.
    return imageFilename().empty() ? std::string() : imageFilename().str() + ":GPU";
}

void SpriteSheetComponentG2D::releaseSource()
{
    // Ends the wait for the context first; otherwise its arrival would build frames for a sheet
    // that has let its source go.
    InitializationUtilG2D::initializeRenderers().removeAllOf(this);
    SpriteSheetComponent::releaseSource();
}

} // namespace dve
