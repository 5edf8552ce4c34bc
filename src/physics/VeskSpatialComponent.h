#pragma once

#include "engine/components/TickedComponent.h"
#include "engine/core/objects/ObjectType.h"
#include "physics/VeskManagerComponent.h"

namespace dve {

/// Gives an entity a body in the world of a `VeskManagerComponent`, and presents it in pixels and degrees.
///
/// The body exists from the moment the manager is set. Positions, rotations and velocities that are not
/// finite are ignored. To a property path `size` and `gravity` are live, and the other points copies.
class VeskSpatialComponent : public TickedComponent, public IVesk2DSpatialComponent {
    DVE_CLASS(VeskSpatialComponent)

public:
    ~VeskSpatialComponent() override { destroyBody(); }

    VeskManagerComponent* spatialManager() const final { return _manager.get(); }
    /// Makes a new body, even for the same manager. A manager of another kind counts as none.
    void setSpatialManager(ISpatialManager2D* manager) final;
    RigidBody* body() const final { return _body.get(); }

    Point position() const final;
    void setPosition(Point position) final;
    double x() const final { return position().x; }
    void setX(double x) final { setPosition({x, y()}); }
    double y() const final { return position().y; }
    void setY(double y) final { setPosition({x(), y}); }
    /// With a body, within one turn either way.
    double rotation() const final;
    void setRotation(double degrees) final;
    /// That of the box which stands in for missing shapes, from the next build on.
    Point size() const final { return *_size; }
    void setSize(Point size) final { _size = size; }
    Point linearVelocity() const final;
    void setLinearVelocity(Point velocity) final;
    double angularVelocity() const final;
    void setAngularVelocity(double velocity) final;

    ObjectType* collisionType() const final { return _collisionType.get(); }
    void setCollisionType(Ref<ObjectType> type) final;
    ObjectType* collidesWithTypes() const final { return _collidesWithTypes.get(); }
    void setCollidesWithTypes(Ref<ObjectType> types) final;
    ObjectType* objectMask() const final { return collidesWithTypes(); }
    /// Without a type the body has the first that was ever named; without a set, it collides with all.
    InteractionFilter interactionFilter() const;

    const std::vector<Ref<CollisionShape>>& collisionShapes() const final { return _collisionShapes; }
    void setCollisionShapes(std::vector<Ref<CollisionShape>> shapes) final;
    /// Reads the scale of the first shape. While there is a body, writing it scales them all.
    Point collisionShapeScale() const final;
    void setCollisionShapeScale(Point scale) final;
    void buildCollisionShapes() final;

    const BodyTypeEnum* bodyType() const final { return _bodyType.get(); }
    void setBodyType(const BodyTypeEnum* type) final;
    bool canMove() const final { return _canMove; }
    void setCanMove(bool can) final;
    bool canRotate() const final { return _canRotate; }
    void setCanRotate(bool can) final;
    /// Only stored.
    bool canSleep() const final { return _canSleep; }
    void setCanSleep(bool can) final { _canSleep = can; }
    bool collidesContinuously() const final { return _body ? _body->collidesContinuously : _collidesContinuously; }
    void setCollidesContinuously(bool continuously) final;
    Point gravity() const final { return *_gravity; }
    void setGravity(Point force) final;

    DisplayObjectRenderer* spriteForPointChecks() const final { return _spriteForPointChecks.get(); }
    /// Ignores null. A renderer that replaces another brings its size along, if it has one.
    void setSpriteForPointChecks(DisplayObjectRenderer* renderer) final;
    /// The bounds of the attached renderer's display object, or else a box of `size` around the position.
    std::optional<Rectangle> worldExtents() const override;
    bool castRay(Point, Point, const ObjectType*, RayHitInfo*) override { return false; }
    bool pointOccupied(Point point, const ObjectType* mask, IScene2D* scene,
                       bool convertFromScreen = false) override;

    /// Level data carries these two; nothing reads them.
    bool autoAlign = true;
    bool debugDisplayEnabled = false;

protected:
    void onAdd() override;
    void onRemove() override;
    void onReset() override;
    void onAbandon() override;

private:
    /// Whether there is a body, and a manager to give it its scale.
    bool isLive() const { return _body && _manager; }
    RigidBody::Kind veskBodyType() const;
    void setUpBody();
    void addDefaultBox();
    void rebuildIfLive();
    void leaveManager();
    void destroyBody();
    Rectangle box() const;
    void attachRenderer();

    Weak<VeskManagerComponent> _manager;
    Ref<RigidBody> _body;
    // As last written or read; a new body starts from these.
    mutable Point _position;
    mutable double _rotation = 0;
    mutable Point _linearVelocity;
    mutable double _angularVelocity = 0;
    /// The rotation that the body was last given, whole turns included.
    double _givenRotation = 0;
    Live<Point> _size = Point{1, 1};
    Ref<ObjectType> _collisionType;
    Ref<ObjectType> _collidesWithTypes;
    std::vector<Ref<CollisionShape>> _collisionShapes;
    Point _collisionShapeScale{1, 1};
    Ref<const BodyTypeEnum> _bodyType = &BodyTypeEnum::DYNAMIC;
    bool _canMove = true;
    bool _canRotate = true;
    bool _canSleep = true;
    bool _collidesContinuously = false;
    Live<Point> _gravity;
    Weak<DisplayObjectRenderer> _spriteForPointChecks;
};

} // namespace dve
