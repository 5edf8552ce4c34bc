/*
 * Hands the physics classes, from the manager and the spatial to shapes, materials and joints, to
 * a class registry in a single call that keeps no state.
 */
#include "physics/PhysicsTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "physics/VeskDebugRenderer.h"
#include "physics/VeskUtils.h"
#include "physics/joints/VeskAngleJointComponent.h"
#include "physics/joints/VeskLineJointComponent.h"
#include "physics/joints/VeskDistanceJointComponent.h"
#include "physics/joints/VeskMotorJointComponent.h"
#include "physics/joints/VeskMouseConstraintComponent.h"
#include "physics/joints/VeskWeldJointComponent.h"
#include "physics/shapes/CircleCollisionShape.h"
#include "physics/shapes/PolygonCollisionShape.h"

namespace dve {

void registerPhysicsTypes(ClassRegistry& registry)
{
    // A new shape or joint must join one of these lists, or this call leaves the registry without
    // it.
    registry.add<VeskManagerComponent, VeskSpatialComponent, VeskDebugRenderer>();
    registry.add<BodyTypeEnum, CollisionEvent, VeskUtils>();
    registry.add<CircleCollisionShape, PolygonCollisionShape, MaterialVO, VeskMaterialManager>();
    registry.add<VeskAngleJointComponent, VeskDistanceJointComponent, VeskLineJointComponent,
                 VeskMotorJointComponent, VeskMouseConstraintComponent, VeskWeldJointComponent>();
}

} // namespace dve
