#pragma once

#include "engine/core/loop/IAnimatedObject.h"
#include "physics/IPhysics2DManager.h"
#include "physics/IVesk2DSpatialComponent.h"
#include "physics/shapes/VeskMaterialManager.h"
#include "platform/rigidbody/RigidShape.h"
#include "platform/rigidbody/RigidWorld.h"
#include "rendering2D/spatial/BasicSpatialManager2D.h"

namespace dve {

class IScene2D;
class WorldDrawer;

/// The physics world of a level: it steps the bodies in every frame, sends `CollisionEvent`s after each step,
/// and answers queries in pixels, about spatial objects without a body too.
class VeskManagerComponent : public EntityComponent, public IAnimatedObject, public IPhysics2DManager {
    DVE_CLASS(VeskManagerComponent)

public:
    VeskManagerComponent();
    ~VeskManagerComponent() override;

    /// The shipping configuration has none until the first physics spatial registers.
    RigidWorld* space() const { return _space.get(); }
    /// What the bodies carry whose meetings become events.
    BodyTag& bodyCallbackType() const { return *_bodyCallbackType; }
    /// The physics spatials, in the order of their registration.
    std::vector<Ref<IVesk2DSpatialComponent>> spatialObjectList() const;
    VeskMaterialManager& materialManager();
    /// Throws once a table other than the process-wide one is set.
    void setMaterialManager(VeskMaterialManager* table);

    /// The pixels to a world unit that a level can have: a million pixels stay within the world's reach
    /// (`RigidShape::farthest`), and one pixel is no finer than the world tells apart (`finestDetail`).
    static constexpr double finestScale = 0.001;
    static constexpr double coarsestScale = 100000;

    double inverseScale() const final { return 1 / _scale; }
    double scale() const final { return _scale; }
    /// Neither moves nor resizes the bodies that exist. Refuses a scale past the two bounds.
    void setScale(double scale) final;
    bool allowSleep() const final { return true; }
    void setAllowSleep(bool) final {}
    Point gravity() const final { return *_gravity; }
    void setGravity(Point gravity) final;
    /// Only stored: the world has no bounds.
    Rectangle worldBounds() const final { return *_worldBounds; }
    void setWorldBounds(Rectangle bounds) final;

    bool visualDebugging() const final { return _visualDebugging; }
    void setVisualDebugging(bool debugging) final;
    WorldDrawer* shapeDebugger() const { return _shapeDebugger.get(); }
    DisplayObject* debugDrawer() const final;
    Point debugLayerPosition() const final { return *_debugLayerPosition; }
    void setDebugLayerPosition(Point position) final { _debugLayerPosition = position; }

    void addSpatialObject(ISpatialObject2D& object) override;
    void removeSpatialObject(ISpatialObject2D& object) override;
    bool queryRectangle(const Rectangle& box, const ObjectType* mask, SpatialList& results) override;
    /// Once there is a world, a box that is at most one pixel wide or high is grown by five on every side.
    bool queryRectangle(Rectangle& box, const ObjectType* mask, SpatialList& results);
    bool queryCircle(Point center, double radius, const ObjectType* mask, SpatialList& results) override;
    bool castRay(Point start, Point end, const ObjectType* mask, RayHitInfo* result) override;
    bool getObjectsUnderPoint(Point point, SpatialList* results, const ObjectType* mask = nullptr) override;
    bool getObjectsInRec(const Rectangle& box, SpatialList& results) override;

    void onFrame(double deltaTime) override;
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

    int velocityIterations = 10;
    int positionIterations = 10;

protected:
    void onAdd() override;
    void onRemove() override;

private:
    void createWorldIfNeeded();
    void simulate(double seconds);
    /// Empties `_foundBodies` into the results, if there are any, and tells whether it held a body.
    bool takeFoundBodies(std::string_view query, SpatialList* results);
    void prepareDrawer();
    void drawWorld();
    IScene2D* findTrackingScene() const;

    double _scale = 1;
    Live<Point> _gravity = Point{0, 600};
    Live<Rectangle> _worldBounds = Rectangle{-5000, -5000, 10000, 10000};
    bool _visualDebugging = false;
    Live<Point> _debugLayerPosition;
    bool _ignoreTimeScale = false;
    double _simulationTime = 0;
    Ref<VeskMaterialManager> _materialManager;
    Ref<RigidWorld> _space;
    Ref<BodyTag> _bodyCallbackType = makeRef<BodyTag>();
    Ref<WorldDrawer> _shapeDebugger;
    std::vector<Weak<IVesk2DSpatialComponent>> _physicsObjects;
    Ref<BasicSpatialManager2D> _otherItems = makeRef<BasicSpatialManager2D>();
    RigidWorld::BodyList _foundBodies;
};

} // namespace dve
