#pragma once

#include "foundation/Ref.h"
#include "foundation/geometry/Geometry.h"

#include <functional>

namespace dve {

class DisplayObjectRenderer;
class ObjectType;

using RendererList = std::vector<Ref<DisplayObjectRenderer>>;

/// One layer of a scene, which keeps its renderers in the order in which they are drawn.
class IDisplayObjectSceneLayer {
    DVE_INTERFACE(IDisplayObjectSceneLayer, "com.dorvik.rendering2D.IDisplayObjectSceneLayer")

public:
    /// Negative when the first renderer lies behind the second, positive when in front.
    using DrawOrderFunction = std::function<int(const DisplayObjectRenderer&, const DisplayObjectRenderer&)>;

    /// Kept for callers; the layer's order does not depend on it.
    virtual const DrawOrderFunction& drawOrderFunction() const = 0;
    virtual void setDrawOrderFunction(DrawOrderFunction function) = 0;

    /// Asks for a sort in the next `onRender`.
    virtual void markDirty() = 0;
    virtual void onRender() = 0;
    virtual void updateOrder() = 0;

    /// Throws for a renderer that the layer holds already.
    virtual void add(DisplayObjectRenderer& renderer) = 0;
    virtual void remove(DisplayObjectRenderer& renderer) = 0;
};

/// A layer that caches its picture, and has to be told what to draw again.
class ICachingLayer {
    DVE_INTERFACE(ICachingLayer, "com.dorvik.rendering2D.ICachingLayer")

public:
    virtual void invalidate(DisplayObjectRenderer& renderer) = 0;
    virtual void invalidateRectangle(const Rectangle& area) = 0;
};

/// A layer that finds the renderers under a point by itself.
class ILayerMouseHandler {
    DVE_INTERFACE(ILayerMouseHandler, "com.dorvik.rendering2D.ILayerMouseHandler")

public:
    virtual void getRenderersUnderPoint(Point scenePoint, const ObjectType* mask, RendererList& results) = 0;
};

} // namespace dve
