/*
 * Small static helpers that let scripts ask which side of a collision event a spatial is on, and
 * do simple vector arithmetic.
 */
#include "physics/VeskUtils.h"

namespace dve {

void VeskUtils::describe(ClassBuilder<VeskUtils>& type)
{
    type.named("com.dorvik.vesk.VeskUtils")
        .staticMethod("inCollision", &inCollision)
        .staticMethod("getCollider", &getCollider, {false})
        .staticMethod("normalizePointVector",
                      [](PointObject& point) {
                          // The boxed point itself is changed and handed back, so the caller's
                          // object and the result are the same.
                          normalizePointVector(point.value);
                          return &point;
                      })
        .staticMethod("getMagnitude", &getMagnitude);
}

bool VeskUtils::inCollision(const IPhysics2DSpatial* spatial, const CollisionEvent& event)
{
    return event.collidee == spatial || event.collider == spatial;
}

VeskSpatialComponent* VeskUtils::getCollider(const IPhysics2DSpatial* spatial, const CollisionEvent& event,
                                             bool own)
{
    // With `own` false, a spatial that is the collider gets the collidee, and otherwise the
    // collider.
    return ((own ? event.collidee : event.collider) == spatial ? event.collidee : event.collider).get();
}

} // namespace dve
