#pragma once

#include "rendering2D/spatial/ISpatialManager2D.h"

#include <optional>

namespace dve {

class DisplayObjectRenderer;
class IScene2D;

/// Something that has a place in the world, and that a spatial manager can find.
class ISpatialObject2D {
    DVE_INTERFACE(ISpatialObject2D, "com.dorvik.rendering2D.ISpatialObject2D")

public:
    virtual std::optional<Rectangle> worldExtents() const = 0;
    /// An object without one passes no query that has a mask.
    virtual ObjectType* objectMask() const = 0;

    virtual bool castRay(Point start, Point end, const ObjectType* mask, RayHitInfo* result) = 0;
    /// The point is in the world, or with `convertFromScreen` on the screen.
    virtual bool pointOccupied(Point point, const ObjectType* mask, IScene2D* scene,
                               bool convertFromScreen = false) = 0;

    virtual ISpatialManager2D* spatialManager() const = 0;
    virtual void setSpatialManager(ISpatialManager2D* manager) = 0;
    /// The renderer that answers point tests in the object's place.
    virtual DisplayObjectRenderer* spriteForPointChecks() const = 0;
    virtual void setSpriteForPointChecks(DisplayObjectRenderer* renderer) = 0;
};

} // namespace dve
