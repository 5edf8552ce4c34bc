#pragma once

#include "engine/entity/EntityComponent.h"
#include "rendering2D/spatial/ISpatialObject2D.h"

namespace dve {

/// A spatial manager that is a plain list: every query visits every object, in the order of their addition.
///
/// Only `getObjectsInRec` finds an object that has no extents.
class BasicSpatialManager2D : public EntityComponent, public ISpatialManager2D {
    DVE_CLASS(BasicSpatialManager2D)

public:
    void addSpatialObject(ISpatialObject2D& object) override { _objectList.emplace_back(&object); }
    void removeSpatialObject(ISpatialObject2D& object) override;

    bool queryRectangle(const Rectangle& box, const ObjectType* mask, SpatialList& results) override;
    /// Tests the objects' boxes, grown by the radius, so it reaches further at the corners than a circle
    /// does.
    bool queryCircle(Point center, double radius, const ObjectType* mask, SpatialList& results) override;
    bool castRay(Point, Point, const ObjectType*, RayHitInfo*) override { return false; }
    bool getObjectsUnderPoint(Point point, SpatialList* results, const ObjectType* mask = nullptr) override;
    bool getObjectsInRec(const Rectangle& box, SpatialList& results) override;

    static bool boxVsBox(const Rectangle& a, const Rectangle& b) { return a.intersects(b); }

private:
    template <class Test>
    bool collect(const ObjectType* mask, SpatialList& results, Test passes) const;

    std::vector<Weak<ISpatialObject2D>> _objectList;
};

} // namespace dve
