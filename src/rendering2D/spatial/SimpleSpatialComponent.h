#pragma once

#include "engine/components/TickedComponent.h"
#include "engine/core/objects/ObjectType.h"
#include "rendering2D/spatial/IMobileSpatialObject2D.h"

namespace dve {

/// Gives an entity a place in the world and moves it by its velocities, without any physics.
///
/// To a property path `position` is a copy, while `size` and `linearVelocity` are live.
class SimpleSpatialComponent : public TickedComponent, public IMobileSpatialObject2D {
    DVE_CLASS(SimpleSpatialComponent)

public:
    Point position() const override { return _position; }
    void setPosition(Point position) override { _position = position; }
    double x() const override { return _position.x; }
    void setX(double x) override { _position.x = x; }
    double y() const override { return _position.y; }
    void setY(double y) override { _position.y = y; }
    double rotation() const override { return _rotation; }
    void setRotation(double degrees) override { _rotation = degrees; }
    Point size() const override { return *_size; }
    void setSize(Point size) override { _size = size; }
    Point linearVelocity() const override { return *_linearVelocity; }
    void setLinearVelocity(Point velocity) override { _linearVelocity = velocity; }
    double angularVelocity() const override { return _angularVelocity; }
    void setAngularVelocity(double velocity) override { _angularVelocity = velocity; }

    ObjectType* objectMask() const override { return _objectMask.get(); }
    void setObjectMask(Ref<ObjectType> mask) { _objectMask = std::move(mask); }
    ISpatialManager2D* spatialManager() const override { return _spatialManager.get(); }
    void setSpatialManager(ISpatialManager2D* manager) override;
    DisplayObjectRenderer* spriteForPointChecks() const override { return _spriteForPointChecks.get(); }
    /// Ignores null. A renderer that replaces another brings its size along.
    void setSpriteForPointChecks(DisplayObjectRenderer* renderer) override;

    /// The bounds of the attached renderer's display object, or else a box of `size` around the position.
    std::optional<Rectangle> worldExtents() const override;
    bool castRay(Point, Point, const ObjectType*, RayHitInfo*) override { return false; }
    bool pointOccupied(Point point, const ObjectType* mask, IScene2D* scene,
                       bool convertFromScreen = false) override;

    void onTick(double deltaTime) override;

protected:
    void onAdd() override;
    void onRemove() override;
    void onReset() override;

private:
    Rectangle box() const;
    void attachRenderer();

    Point _position;
    Live<Point> _size = Point{100, 100};
    double _rotation = 0;
    Live<Point> _linearVelocity;
    double _angularVelocity = 0;
    Ref<ObjectType> _objectMask;
    Weak<ISpatialManager2D> _spatialManager;
    Weak<DisplayObjectRenderer> _spriteForPointChecks;
};

} // namespace dve
