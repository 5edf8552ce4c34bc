#pragma once

#include "physics/BodyTypeEnum.h"
#include "physics/shapes/CollisionShape.h"
#include "rendering2D/spatial/IMobileSpatialObject2D.h"

namespace dve {

/// A spatial object that a physics world moves.
class IPhysics2DSpatial : public IMobileSpatialObject2D {
    DVE_INTERFACE(IPhysics2DSpatial, "com.dorvik.physics.IPhysics2DSpatial")

public:
    /// Replaces the body's shapes by new ones made from `collisionShapes`.
    virtual void buildCollisionShapes() = 0;

    /// Two objects meet only when the type of each is among those that the other collides with.
    virtual ObjectType* collisionType() const = 0;
    virtual void setCollisionType(Ref<ObjectType> type) = 0;
    virtual ObjectType* collidesWithTypes() const = 0;
    virtual void setCollidesWithTypes(Ref<ObjectType> types) = 0;
    virtual const std::vector<Ref<CollisionShape>>& collisionShapes() const = 0;
    virtual void setCollisionShapes(std::vector<Ref<CollisionShape>> shapes) = 0;
    virtual bool canMove() const = 0;
    virtual void setCanMove(bool can) = 0;
    virtual bool canRotate() const = 0;
    virtual void setCanRotate(bool can) = 0;
    virtual bool canSleep() const = 0;
    virtual void setCanSleep(bool can) = 0;
    virtual bool collidesContinuously() const = 0;
    virtual void setCollidesContinuously(bool continuously) = 0;
    virtual const BodyTypeEnum* bodyType() const = 0;
    virtual void setBodyType(const BodyTypeEnum* type) = 0;
    /// A constant force, in world units.
    virtual Point gravity() const = 0;
    virtual void setGravity(Point force) = 0;
    virtual Point collisionShapeScale() const = 0;
    virtual void setCollisionShapeScale(Point scale) = 0;
};

} // namespace dve
