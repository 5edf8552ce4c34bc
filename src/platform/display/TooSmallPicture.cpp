/*
 * Compares a picture's size with the size needed and words the message if either side is short.
 */
#include "platform/display/TooSmallPicture.h"

#include <fmt/format.h>

namespace dve {

std::optional<std::string> tooSmallPictureMessage(Point size, Point needed, std::string_view content)
{
    // Both sides must reach; equal sizes count as large enough.
    if (size.x >= needed.x && size.y >= needed.y)
        return std::nullopt;
    return fmt::format("is {}x{} pixels, too small for {}, which need {}x{}", size.x, size.y, content,
                       needed.x, needed.y);
}

} // namespace dve
