#pragma once

#include "gpu2D/scene/CameraG2D.h"
#include "gpu2D/scene/DisplayObjectSceneLayerG2D.h"
#include "gpu2D/scene/ISceneG2D.h"
#include "rendering2D/scene/BaseScene.h"

namespace dve {

/// The scene of GPU renderers, shown in a `SceneViewG2D`. Its `position` is in pixels of the view.
///
/// While it follows a renderer, a camera keeps that at `trackOffset` in the view and the alignment plays no
/// part. The camera eases toward the renderer with `trackByOffset`, and is put straight onto it without.
class DisplayObjectSceneG2D : public BaseScene, public ISceneG2D {
    DVE_CLASS(DisplayObjectSceneG2D)

public:
    DisplayObjectSceneG2D() : DisplayObjectSceneG2D(generateRootSprite()) {}

    /// Null while nothing is followed.
    CameraG2D* camera() const { return _camera.get(); }
    Object* sceneContainer() const override { return _rootSprite.get(); }
    Point transformScreenToG2DWorld(Point point) override;

protected:
    /// For a subclass with a root of its own.
    explicit DisplayObjectSceneG2D(Ref<GpuContainer> root);

    static Ref<GpuContainer> generateRootSprite();
    virtual Ref<DisplayObjectSceneLayerG2D> generateLayer(int index);

    /// A removed scene has given up its tree, and is not used again.
    void onRemove() override;
    void evaluateTrackedObject() override;

private:
    IUITarget* findView(const std::string& name) const override;
    Ref<IDisplayObjectSceneLayer> insertLayer(int index, int place) override;
    void placeRoot(const IUITarget& view) override;
    Point viewOrigin(const IUITarget& view) const override;

    Point rootToScreen(Point point) const override { return _rootSprite->localToGlobal(point); }
    Point screenToRoot(Point point) const override { return _rootSprite->globalToLocal(point); }
    std::vector<Ref<Object>> objectsUnderPoint(Point screenPoint) const override;
    const Object* parentOf(const Object& object) const override;
    const Object* shownObjectOf(DisplayObjectRenderer& renderer) const override;

    Ref<GpuContainer> _rootSprite;
    Ref<CameraG2D> _camera;
};

} // namespace dve
