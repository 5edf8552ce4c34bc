#pragma once

#include "physics/CollisionEvent.h"

namespace dve {

/// Small helpers for listeners of collision events. All of it is static.
class VeskUtils final : public Object {
    DVE_CLASS(VeskUtils)

public:
    VeskUtils() = delete;

    static bool inCollision(const IPhysics2DSpatial* spatial, const CollisionEvent& event);
    /// The other party, or with `own` the spatial's own side. For a stranger it is the collider.
    static VeskSpatialComponent* getCollider(const IPhysics2DSpatial* spatial, const CollisionEvent& event,
                                             bool own = false);
    /// In place. A point without length becomes NaN.
    static Point& normalizePointVector(Point& point) { return point = point / point.length(); }
    static double getMagnitude(Point point) { return point.length(); }
};

} // namespace dve
