#pragma once

// What the fuzzers of the files that place parts on a picture share.

#include "foundation/geometry/Geometry.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace dve::fuzz {

[[noreturn]] inline void finding(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

/// Whether the area lies on a picture of that size.
inline bool liesWithin(const Rectangle& area, Point size)
{
    return area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 && area.right() <= size.x &&
           area.bottom() <= size.y;
}

} // namespace dve::fuzz
