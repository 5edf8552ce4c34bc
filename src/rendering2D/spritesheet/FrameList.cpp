/*
 * Measures and disposes frames without the caller knowing whether they are bitmaps or textures,
 * and works out the area that a list of them needs.
 */
#include "rendering2D/spritesheet/FrameList.h"

#include "platform/gpu/texture/Texture.h"

namespace dve {

Point sizeOfFrame(const Ref<Object>& frame)
{
    if (const auto texture = frame.as<Texture>())
        return texture->size();
    const auto bitmap = frame.as<BitmapData>();
    return bitmap ? bitmap->rect().size() : Point();
}

void disposeFrames(const FrameList& frames)
{
    for (const auto& frame : frames) {
        if (const auto texture = frame.as<Texture>())
            texture->dispose();
        else if (const auto bitmap = frame.as<BitmapData>())
            bitmap->dispose();
    }
}

Rectangle boundsWithFrame(const std::optional<Rectangle>& bounds, Point frameSize)
{
    if (!bounds)
        return {0, 0, frameSize.x, frameSize.y};
    // Bounds 10 wide that meet a frame 14 wide grow by 4 on each side, to 18; a smaller frame
    // changes nothing.
    return bounds->inflated(std::max(frameSize.x - bounds->width, 0.0),
                            std::max(frameSize.y - bounds->height, 0.0));
}

} // namespace dve
