#pragma once

#include "foundation/markup/XmlNode.h"
#include "rendering2D/renderers/DisplayObjectRenderer.h"

#include <unordered_map>

namespace dve {

/// What scenes do alike, whichever kind of tree they draw with: the view, the layers, the settings of the
/// root and the frame step. It runs after the renderers, and also while the game is paused.
class BaseScene : public AnimatedComponent, public virtual IScene2D {
    DVE_CLASS(BaseScene)

public:
    const SceneAlignment& sceneAlignment() const final { return *_sceneAlignment; }
    void setSceneAlignment(const SceneAlignment& alignment) final;

    int layerCount() const final { return static_cast<int>(_layers.size()); }
    IDisplayObjectSceneLayer* getLayer(int index, bool create = false) final;
    const std::vector<Ref<IDisplayObjectSceneLayer>>& layers() const final { return _layers; }

    IUITarget* sceneView() final;
    void setSceneView(IUITarget* view) override;
    const Text& sceneViewName() const { return _sceneViewName; }
    /// The next read of `sceneView` attaches to it, unless the scene has a view.
    void setSceneViewName(Text name) { _sceneViewName = std::move(name); }
    int layerIndex() const final { return _layerIndex; }
    void setLayerIndex(int index) final;

    /// Refuses, with a warning, a renderer that has no object for this kind of tree.
    void add(DisplayObjectRenderer& renderer) override;
    void remove(DisplayObjectRenderer& renderer) override;
    void invalidate(DisplayObjectRenderer& renderer) final;
    void invalidateRectangle(const Rectangle& area) final;

    bool getRenderersUnderPoint(Point screenPoint, RendererList& results,
                                const ObjectType* mask = nullptr) final;
    /// The renderer that shows the object or an ancestor of it.
    DisplayObjectRenderer* getRendererForDisplayObject(const Object* object) const;

    void setWorldCenter(Point worldPoint) final;
    void screenPan(int dx, int dy) final;
    double rotation() const final { return _rootRotation; }
    void setRotation(double radians) final;
    Point position() const final { return _rootPosition; }
    void setPosition(Point position) override;
    double zoom() const final { return _zoom; }
    /// Clamped to `minZoom` and `maxZoom`.
    void setZoom(double zoom) final;

    std::optional<Rectangle> sceneViewBounds() final;
    std::optional<Rectangle> trackLimitRectangle() const final;
    void setTrackLimitRectangle(std::optional<Rectangle> limit) final { _trackLimitRectangle = limit; }

    Point transformWorldToScene(Point point) const final { return point; }
    Point transformSceneToWorld(Point point) const final { return point; }
    Point transformSceneToScreen(Point point) final;
    Point transformWorldToScreen(Point point) final { return transformSceneToScreen(point); }
    Point transformScreenToScene(Point point) final;
    Point transformScreenToWorld(Point point) final { return transformScreenToScene(point); }

    void sortSpatials(SpatialList&) final {}

    void onFrame(double deltaTime) override;
    /// Places the root, if there is a view and something has changed.
    void updateTransform();

    double minZoom = 0.01;
    double maxZoom = 1;
    /// The renderer that the scene follows; each kind of scene says how the other two bear on that.
    Weak<DisplayObjectRenderer> trackObject;
    bool trackByOffset = true;
    Live<Point> trackOffset;

protected:
    explicit BaseScene(const SceneAlignment& alignment);

    void onAdd() override;
    void onRemove() override;

    virtual IUITarget* findView(const std::string& name) const = 0;
    /// What the view is given to show.
    virtual Ref<Object> shownRoot() const { return sceneContainer(); }
    /// Makes the layer of that number, and puts it at that place among the root's children.
    virtual Ref<IDisplayObjectSceneLayer> insertLayer(int index, int place) = 0;
    virtual void placeRoot(const IUITarget& view) = 0;
    virtual void evaluateTrackedObject() = 0;
    /// The point of the world that shows at the view's top-left corner, leaving rotation aside.
    virtual Point viewOrigin(const IUITarget& view) const = 0;

    // The way through the scene's kind of tree.

    virtual Point rootToScreen(Point point) const = 0;
    virtual Point screenToRoot(Point point) const = 0;
    /// From back to front.
    virtual std::vector<Ref<Object>> objectsUnderPoint(Point screenPoint) const = 0;
    virtual const Object* parentOf(const Object& object) const = 0;
    virtual const Object* shownObjectOf(DisplayObjectRenderer& renderer) const = 0;

    Weak<IUITarget> _sceneView;
    Point _rootPosition;
    bool _transformDirty = true;

private:
    Text _sceneViewName;
    XmlNode _sceneViewNamePlace;
    int _layerIndex = -1;
    double _zoom = 1;
    double _rootRotation = 0;
    const SceneAlignment* _sceneAlignment;
    std::optional<Live<Rectangle>> _trackLimitRectangle;
    // By their numbers, from back to front. Only the numbers that are asked for have a layer, so that a
    // renderer's `layerIndex` costs one layer, whatever its value.
    std::vector<Ref<IDisplayObjectSceneLayer>> _layers;
    std::vector<int> _layerNumbers;
    /// By the objects that they show.
    std::unordered_map<const Object*, Weak<DisplayObjectRenderer>> _renderers;
};

} // namespace dve
