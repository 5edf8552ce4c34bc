#pragma once

#include "platform/rigidbody/RigidShape.h"

#include <algorithm>
#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

// Private to this folder. Chipmunk aborts the process on a number that is not finite, so each number is
// bounded before it gets there, to a range in which sums and products stay finite and shapes keep their form.

namespace dve::chipmunk {

inline constexpr double largest = RigidShape::farthest;

/// NaN gives 0.
inline double bounded(double number)
{
    return std::isnan(number) ? 0 : std::clamp(number, -largest, largest);
}

inline cpVect bounded(cpVect vector)
{
    return {bounded(vector.x), bounded(vector.y)};
}

inline cpVect toVector(Point point)
{
    return {bounded(point.x), bounded(point.y)};
}

inline Point toPoint(cpVect vector)
{
    return {vector.x, vector.y};
}

inline RigidShape& shapeOf(const cpShape* handle)
{
    return *static_cast<RigidShape*>(cpShapeGetUserData(handle));
}

} // namespace dve::chipmunk
