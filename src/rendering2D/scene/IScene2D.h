#pragma once

#include "rendering2D/scene/IDisplayObjectSceneLayer.h"
#include "rendering2D/scene/IUITarget.h"
#include "rendering2D/scene/SceneAlignment.h"
#include "rendering2D/spatial/ISpatialManager2D.h"

namespace dve {

/// Holds renderers in numbered layers under one root, and shows that root in a view.
///
/// Entities live in world space, which is the same as scene space, the root's own. The root's transform leads
/// from there to screen space, that of the stage on which the view draws.
class IScene2D {
    DVE_INTERFACE(IScene2D, "com.dorvik.rendering2D.IScene2D")

public:
    virtual const SceneAlignment& sceneAlignment() const = 0;
    virtual void setSceneAlignment(const SceneAlignment& alignment) = 0;

    virtual int layerCount() const = 0;
    /// Null for a negative index, and for a missing layer unless it is to be made. Only the layers asked for
    /// are made, whatever their numbers.
    virtual IDisplayObjectSceneLayer* getLayer(int index, bool create = false) = 0;

    /// While there is none, each read looks for the view by its name.
    virtual IUITarget* sceneView() = 0;
    virtual void setSceneView(IUITarget* view) = 0;

    /// Puts the renderer into the layer of its `layerIndex`.
    virtual void add(DisplayObjectRenderer& renderer) = 0;
    /// Takes the renderer out of whichever layer holds it.
    virtual void remove(DisplayObjectRenderer& renderer) = 0;
    /// These two reach the layers that are an `ICachingLayer`.
    virtual void invalidate(DisplayObjectRenderer& renderer) = 0;
    virtual void invalidateRectangle(const Rectangle& area) = 0;

    /// Appends from back to front, and tells whether the results hold anything.
    virtual bool getRenderersUnderPoint(Point screenPoint, RendererList& results,
                                        const ObjectType* mask = nullptr) = 0;

    /// Throws without a view.
    virtual void setWorldCenter(Point worldPoint) = 0;
    virtual void screenPan(int dx, int dy) = 0;
    /// Of the root, in radians.
    virtual double rotation() const = 0;
    virtual void setRotation(double radians) = 0;
    virtual Point position() const = 0;
    virtual void setPosition(Point position) = 0;
    virtual double zoom() const = 0;
    virtual void setZoom(double zoom) = 0;

    /// The part of the world that the view shows, leaving rotation aside; none without a view.
    virtual std::optional<Rectangle> sceneViewBounds() = 0;
    /// What the view stays inside while the scene follows a renderer.
    virtual std::optional<Rectangle> trackLimitRectangle() const = 0;
    virtual void setTrackLimitRectangle(std::optional<Rectangle> limit) = 0;

    /// The root.
    virtual Object* sceneContainer() const = 0;
    /// In the order of their numbers, which is the order in which they are drawn.
    virtual const std::vector<Ref<IDisplayObjectSceneLayer>>& layers() const = 0;
    /// The root's position among the objects of the view; -1 puts it in front.
    virtual int layerIndex() const = 0;
    virtual void setLayerIndex(int index) = 0;

    virtual Point transformWorldToScene(Point point) const = 0;
    virtual Point transformSceneToWorld(Point point) const = 0;
    virtual Point transformSceneToScreen(Point point) = 0;
    virtual Point transformWorldToScreen(Point point) = 0;
    virtual Point transformScreenToScene(Point point) = 0;
    virtual Point transformScreenToWorld(Point point) = 0;

    virtual void sortSpatials(SpatialList& spatials) = 0;
};

} // namespace dve
