/*
 * Ties a shared list of frames to the atlas that they are regions of, so that `destroy` gives up
 * both together.
 */
#pragma once

#include "platform/gpu/texture/TextureAtlas.h"
#include "rendering2D/spritesheet/CachedFramesData.h"

namespace dve {

/// Shared frames that are regions of an atlas.
class CachedFramesDataG2D : public CachedFramesData {
    DVE_CLASS(CachedFramesDataG2D)

public:
    CachedFramesDataG2D(FrameList frames, Text fileName, Ref<ISpriteSheetDivider> divider,
                        std::optional<Rectangle> bounds, Ref<TextureAtlas> atlas)
        : CachedFramesData(std::move(frames), std::move(fileName), std::move(divider), bounds),
          atlas(std::move(atlas))
    {
    }

    // A second call finds no atlas and only runs the base's part.
    void destroy() override;

    // Null once `destroy` has run.
    Ref<TextureAtlas> atlas;
};

} // namespace dve
