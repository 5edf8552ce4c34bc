#pragma once

#include "gpu2D/spritesheet/ISpriteSheetG2D.h"
#include "rendering2D/clips/ClipSpriteSheetComponent.h"

namespace dve {

/// A clip sheet whose frames are textures. It builds them only while there is a GPU context, and runs no
/// modifiers. Even sheets that are not cached share their uploads.
class ClipSpriteSheetComponentG2D : public ClipSpriteSheetComponent, public ISpriteSheetG2D {
    DVE_CLASS(ClipSpriteSheetComponentG2D)

public:
    ClipSpriteSheetComponentG2D();

    /// Makes every cached GPU clip sheet drop its frames, and empties the cache of clip frames.
    static void releaseTextures() { releaseTextureEntries(clipFrameCache()); }

    BitmapData* getFrame(int, double = 0) override { return nullptr; }
    Texture* getTexture(int index, double direction = 0) override
    {
        return dynamic_cast<Texture*>(handOutFrame(index, direction));
    }

protected:
    std::optional<FrameList> getSourceFrames() override;
    /// Differs from that of a display-list sheet of the same clip, whose frames are bitmaps.
    std::string getFramesCacheKey() const override;
    Ref<CachedFramesDataClip> rasterize() override;
};

} // namespace dve
