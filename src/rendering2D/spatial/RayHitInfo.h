#pragma once

#include "foundation/reflection/Reflection.h"
#include "rendering2D/spatial/ISpatialObject2D.h"

namespace dve {

/// Where a ray met an object.
class RayHitInfo final : public Object {
    DVE_CLASS(RayHitInfo)

public:
    void copyFrom(const RayHitInfo& other);

    double time = notANumber;
    std::optional<Point> position;
    std::optional<Point> normal;
    Weak<ISpatialObject2D> hitObject;
};

} // namespace dve
