#pragma once

#include "rendering2D/spatial/ISpatialManager2D.h"

namespace dve {

class DisplayObject;

/// A spatial manager that simulates a physics world.
class IPhysics2DManager : public ISpatialManager2D {
    DVE_INTERFACE(IPhysics2DManager, "com.dorvik.physics.IPhysics2DManager")

public:
    /// World units to a pixel.
    virtual double inverseScale() const = 0;
    /// Pixels to a world unit.
    virtual double scale() const = 0;
    virtual void setScale(double scale) = 0;
    virtual bool allowSleep() const = 0;
    virtual void setAllowSleep(bool allow) = 0;
    /// In world units.
    virtual Point gravity() const = 0;
    virtual void setGravity(Point gravity) = 0;
    virtual Rectangle worldBounds() const = 0;
    virtual void setWorldBounds(Rectangle bounds) = 0;

    /// Whether the world is drawn on top of the stage.
    virtual bool visualDebugging() const = 0;
    virtual void setVisualDebugging(bool debugging) = 0;
    virtual DisplayObject* debugDrawer() const = 0;
    /// Where the origin of that drawing lies on the stage.
    virtual Point debugLayerPosition() const = 0;
    virtual void setDebugLayerPosition(Point position) = 0;
};

} // namespace dve
