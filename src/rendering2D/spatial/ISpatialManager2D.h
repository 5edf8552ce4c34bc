#pragma once

#include "foundation/Ref.h"
#include "foundation/geometry/Geometry.h"

namespace dve {

class ISpatialObject2D;
class ObjectType;
class RayHitInfo;

using SpatialList = std::vector<Ref<ISpatialObject2D>>;

/// Answers which spatial objects lie where.
///
/// A query appends to its results and tells whether it appended anything. A null mask lets every object pass.
class ISpatialManager2D {
    DVE_INTERFACE(ISpatialManager2D, "com.dorvik.rendering2D.ISpatialManager2D")

public:
    virtual void addSpatialObject(ISpatialObject2D& object) = 0;
    virtual void removeSpatialObject(ISpatialObject2D& object) = 0;

    virtual bool queryRectangle(const Rectangle& box, const ObjectType* mask, SpatialList& results) = 0;
    virtual bool queryCircle(Point center, double radius, const ObjectType* mask, SpatialList& results) = 0;
    virtual bool castRay(Point start, Point end, const ObjectType* mask, RayHitInfo* result) = 0;
    /// Without results it only gives the answer.
    virtual bool getObjectsUnderPoint(Point point, SpatialList* results,
                                      const ObjectType* mask = nullptr) = 0;
    /// Repeats no object that the results hold already.
    virtual bool getObjectsInRec(const Rectangle& box, SpatialList& results) = 0;
};

} // namespace dve
