/*
 * Builds a clip's frames as textures: the base class draws the bitmaps, and rasterize uploads them
 * through the texture cache and keeps bounds, centres and scale as drawn. Without a GPU context
 * there are no source frames. When a view is disposed, the cache of clip frames is emptied.
 */
#include "gpu2D/clips/ClipSpriteSheetComponentG2D.h"

#include "gpu2D/InitializationUtilG2D.h"
#include "gpu2D/ResourceTextureManagerG2D.h"
#include "gpu2D/clips/CachedFramesDataClipG2D.h"
#include "platform/gpu/GpuSystem.h"

namespace dve {

void ClipSpriteSheetComponentG2D::describe(ClassBuilder<ClipSpriteSheetComponentG2D>& type)
{
    type.named("com.dorvik.gpu2D.spritesheet.ClipSpriteSheetComponentG2D")
        .extends<ClipSpriteSheetComponent>()
        .implements<ISpriteSheetG2D>()
        .staticMethod("releaseTextures", &releaseTextures);
}

ClipSpriteSheetComponentG2D::ClipSpriteSheetComponentG2D()
{
    InitializationUtilG2D::callOnEveryDisposal<&releaseTextures>();
}

std::optional<FrameList> ClipSpriteSheetComponentG2D::getSourceFrames()
{
    return GpuSystem::instance().hasContext() ? ClipSpriteSheetComponent::getSourceFrames() : std::nullopt;
}

std::string ClipSpriteSheetComponentG2D::getFramesCacheKey() const
{
    const std::string key = ClipSpriteSheetComponent::getFramesCacheKey();
    return key.empty() ? key : key + ":GPU";
}

Ref<CachedFramesDataClip> ClipSpriteSheetComponentG2D::rasterize()
{
    const Ref<CachedFramesDataClip> drawn = ClipSpriteSheetComponent::rasterize();
    const std::string sheetKey = getFramesCacheKey();
    FrameList textures;
    for (const auto& picture : drawn->frames) {
        // With sheet key "a:GPU" and revision 3, the second frame gets "a:GPU#3_1". The revision
        // keeps a changed clip from finding its old textures. Without a sheet key, each texture is
        // kept under its bitmap.
        const std::string key = sheetKey.empty()
                                    ? sheetKey
                                    : fmt::format("{}#{}_{}", sheetKey, vclip()->revision(), textures.size());
        // A null texture is stored too, so that later frames keep their index.
        textures.push_back(ResourceTextureManagerG2D::getTextureForBitmapData(picture.as<BitmapData>(), key));
    }
    return makeRef<CachedFramesDataClipG2D>(std::move(textures), drawn->bounds, drawn->clip,
                                            drawn->frameCenters, *drawn->scale);
}

} // namespace dve
