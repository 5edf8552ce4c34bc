/*
 * Tells whether a picture reaches far enough on both axes, and phrases any shortfall for a
 * message.
 */
#include "platform/display/PictureExtent.h"

#include <fmt/format.h>

namespace dve {

std::optional<std::string> pictureShortfall(Point size, Point extent, std::string_view content)
{
    // An exact fit passes; 600x32 against 512x64 does not, since one short side is enough.
    if (size.x >= extent.x && size.y >= extent.y)
        return std::nullopt;
    return fmt::format("is {}x{} pixels, too small for {}, which need {}x{}", size.x, size.y, content,
                       extent.x, extent.y);
}

} // namespace dve
