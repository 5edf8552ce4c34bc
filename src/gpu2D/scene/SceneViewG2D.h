#pragma once

#include "gpu2D/scene/SceneViewG2DSprite.h"
#include "platform/gpu/GpuKit.h"
#include "rendering2D/scene/IUITarget.h"
#include "rendering2D/scene/PlacementQueue.h"

namespace dve {

/// The view of GPU scenes: it starts a GPU kit, holds the scenes' roots under the kit's root, and hands the
/// kit's touches to the input manager. Only `dispose` ends it.
///
/// The kit's root comes a frame later; changes to what the view shows wait until then.
class SceneViewG2D : public SceneViewG2DSprite, public IUITarget {
    DVE_CLASS(SceneViewG2D)

public:
    /// Shares the current kit, unless it is forced to make its own. The kit has one render mode and one
    /// profile, whichever are asked for.
    explicit SceneViewG2D(std::string_view renderMode = "auto", std::string_view profile = "basic",
                          bool forceNew = false);

    /// By any name that the view has had. The first is "SceneView_" and the index of its surface.
    static SceneViewG2D* findViewG2D(const std::string& name);
    void setName(std::string name) override;

    void addDisplayObject(const Ref<Object>& object) override;
    void clearDisplayObjects() override;
    void removeDisplayObject(const Ref<Object>& object) override;
    void setDisplayObjectIndex(const Ref<Object>& object, int position) override;
    int getDisplayObjectIndex(const Object* object) const override;

    /// Also the size of the kit's viewport and stage.
    void setSize(double width, double height) override;
    double width() const override { return _size.x; }
    void setWidth(double width) override { setSize(width, _size.y); }
    double height() const override { return _size.y; }
    void setHeight(double height) override { setSize(_size.x, height); }
    double x() const override { return SceneViewG2DSprite::x(); }
    double y() const override { return SceneViewG2DSprite::y(); }

    /// The kit's root; null until that exists.
    GpuContainer* canvasContainerG2D() const { return _gpuCanvasContainer.get(); }
    GpuKit* gpuInstance() const { return _gpuInstance.get(); }

    void dispose();

private:
    void startKit(bool forceNew);
    void onContextCreated();
    void onRootCreated();
    void onTouch(std::span<const Touch> touches);
    void onDeactivate();
    void onActivate();

    /// Runs the change now, or once the root exists.
    void withRoot(std::function<void()> change);
    /// Shows the object at the position, or in the last place while there are fewer others, and tells which.
    bool tryInsert(const Ref<Object>& object, int position);

    Ref<GpuKit> _gpuInstance;
    Ref<GpuContainer> _gpuCanvasContainer;
    Point _size{500, 500};
    std::vector<std::function<void()>> _delayedCalls;
    /// What this view has put under the root, which other views may share, from back to front.
    std::vector<Ref<GpuObject>> _displayObjectList;
    PlacementQueue _pendingAdditions;
};

} // namespace dve
