#pragma once

#include "foundation/geometry/Geometry.h"

#include <optional>
#include <string>

namespace dve {

/// What to say of a picture of `size` pixels that is too small for `content`, which reaches `needed` on it:
/// "is 1x1 pixels, too small for CONTENT, which need 512x64". Nothing if the picture holds the content.
std::optional<std::string> tooSmallPictureMessage(Point size, Point needed, std::string_view content);

} // namespace dve
