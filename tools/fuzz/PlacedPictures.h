#pragma once

// What the fuzzers of the files that place parts on a picture share.

#include "Finding.h"
#include "foundation/geometry/Geometry.h"
#include "platform/display/TooSmallPicture.h"

#include <string_view>

namespace dve::fuzz {

/// A part, such as "glyph 65", must lie on the least picture that is said to hold all the parts.
inline void expectOnPicture(std::string_view part, const Rectangle& area, Point extent,
                            std::string_view picture, std::string_view parts)
{
    if (!(area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 && area.right() <= extent.x &&
          area.bottom() <= extent.y))
        finding(fmt::format("The {} at {} lies outside the least {} that holds {}, {}x{}.", part,
                            area.toString(), picture, parts, extent.x, extent.y));
}

/// The least picture that is said to hold the parts must hold them.
inline void expectHeld(Point extent, std::string_view picture, std::string_view parts)
{
    if (const auto shortfall = tooSmallPictureMessage(extent, extent, parts))
        finding(fmt::format("The least {} that holds {} {}.", picture, parts, *shortfall));
}

} // namespace dve::fuzz
