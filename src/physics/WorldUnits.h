#pragma once

#include "foundation/geometry/Geometry.h"

// Components speak pixels and degrees; the world speaks its own units and radians.

namespace dve {

/// Undoes a multiplication by `factor`. While the world still holds what was written, the answer is exactly
/// that, free of rounding: rules compare numbers as texts.
inline double fromWorld(double inWorld, double factor, double written)
{
    return inWorld == written * factor ? written : inWorld / factor;
}

inline Point fromWorld(Point inWorld, double factor, Point written)
{
    return {fromWorld(inWorld.x, factor, written.x), fromWorld(inWorld.y, factor, written.y)};
}

} // namespace dve
