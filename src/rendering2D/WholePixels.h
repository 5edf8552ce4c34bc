#pragma once

#include "foundation/geometry/Geometry.h"
#include "foundation/values/Numbers.h"

namespace dve {

/// Cuts toward zero; NaN gives 0.
inline double wholePixels(double length)
{
    return static_cast<double>(toInt64(length));
}

inline Point wholePixels(Point point)
{
    return {wholePixels(point.x), wholePixels(point.y)};
}

} // namespace dve
