#pragma once

#include "platform/display/clip/Clip.h"
#include "rendering2D/spritesheet/CachedFramesData.h"

namespace dve {

/// Shared frames that were rasterised from a clip, each with a centre of its own.
class CachedFramesDataClip : public CachedFramesData {
    DVE_CLASS(CachedFramesDataClip)

public:
    CachedFramesDataClip(FrameList frames, std::optional<Rectangle> bounds, Ref<Clip> clip,
                         std::vector<Point> frameCenters, Point scale)
        : CachedFramesData(std::move(frames), {}, nullptr, bounds), frameCenters(std::move(frameCenters)),
          clip(std::move(clip)), scale(scale)
    {
    }

    void destroy() override;

    /// Where the clip's origin lies in each frame.
    std::vector<Point> frameCenters;
    Ref<Clip> clip;
    Live<Point> scale;
};

} // namespace dve
