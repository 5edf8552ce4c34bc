#pragma once

#include "gpu2D/spritesheet/ISpriteSheetG2D.h"
#include "rendering2D/spritesheet/SpriteSheetComponent.h"

namespace dve {

/// A sheet whose frames are regions of its image's texture atlas. It has frames only while there is a GPU
/// context, and runs no modifiers.
class SpriteSheetComponentG2D : public SpriteSheetComponent, public ISpriteSheetG2D {
    DVE_CLASS(SpriteSheetComponentG2D)

public:
    SpriteSheetComponentG2D();

    /// Makes every cached GPU sheet drop its frames, and empties the frame cache.
    static void releaseAllTextures() { releaseTextureEntries(imageFrameCache()); }

    /// Asking builds nothing.
    bool isLoaded() override;
    BitmapData* getFrame(int, double = 0) override { return nullptr; }
    Texture* getTexture(int index, double direction = 0) override
    {
        return SpriteSheetComponent::getTexture(index, direction);
    }
    /// Refused with an error.
    void setImageData(Ref<BitmapData> data) override;
    Point imageSize() const override;

protected:
    std::optional<FrameList> getSourceFrames() override;
    Ref<CachedFramesData> cutFrames() override;
    /// Differs from that of a display-list sheet of the same file, whose frames are bitmaps.
    std::string getFramesCacheKey() const override;
    void releaseSource() override;

private:
    void onContextReady() { buildFrames(); }
};

} // namespace dve
