#pragma once

#include "foundation/geometry/Geometry.h"

#include <optional>
#include <string>

namespace dve {

/// How a picture of `size` pixels falls short of `content`, which reaches `extent` on it: "is 1x1 pixels, too
/// small for CONTENT, which need 512x64". Nothing if it holds the content.
std::optional<std::string> pictureShortfall(Point size, Point extent, std::string_view content);

} // namespace dve
