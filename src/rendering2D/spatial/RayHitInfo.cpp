/*
 * Copies one hit record over another, so that an existing result object can be filled in place.
 */
#include "rendering2D/spatial/RayHitInfo.h"

namespace dve {

void RayHitInfo::describe(ClassBuilder<RayHitInfo>& type)
{
    type.named("com.dorvik.rendering2D.RayHitInfo")
        .field("time", &RayHitInfo::time)
        .field("position", &RayHitInfo::position)
        .field("normal", &RayHitInfo::normal)
        .field("hitObject", &RayHitInfo::hitObject)
        .method("copyFrom", &RayHitInfo::copyFrom);
}

void RayHitInfo::copyFrom(const RayHitInfo& other)
{
    time = other.time;
    position = other.position;
    normal = other.normal;
    // This is a weak reference, so the copy does not keep the object alive.
    hitObject = other.hitObject;
}

} // namespace dve
