#pragma once

#include "gpu2D/renderers/IGPURenderer.h"
#include "platform/gpu/tree/GpuImage.h"
#include "rendering2D/renderers/DisplayObjectRenderer.h"

namespace dve {

/// A renderer that shows a GPU object once it has built one, and behaves as its base does until then.
///
/// A subclass makes its object in `createG2DObject`, and calls `buildG2DObject` whenever its picture arrives
/// or changes. The renderers of the display list derive from this class too, and never build.
class DisplayObjectRendererG2D : public DisplayObjectRenderer, public IGPURenderer {
    DVE_CLASS(DisplayObjectRendererG2D)

public:
    GpuObject* displayObjectG2D() const final { return gpuObject.get(); }
    bool mouseEnabled() const { return _mouseEnabled; }
    virtual void setMouseEnabled(bool enabled);

    std::optional<Rectangle> sceneBounds() const override;
    Rectangle localBounds() const override;
    /// Tests the GPU object's rectangle, whatever its pixels and its alpha.
    bool pointOccupied(Point worldPoint, const ObjectType* mask = nullptr) override;

protected:
    /// Runs `createG2DObject`, brings the object into the scene and places it. Without a GPU context all that
    /// waits for `InitializationUtilG2D::initializeRenderers`.
    virtual void buildG2DObject(bool skipCreation = false);
    /// Makes `gpuObject` or brings it up to date. False ends the build.
    virtual bool createG2DObject() { return true; }

    /// `gpuObject`, if it is an image.
    GpuImage* gpuImage() const { return dynamic_cast<GpuImage*>(gpuObject.get()); }
    /// Shows the texture in an image, which it makes if need be, and disposes the texture shown before. Null
    /// empties the image.
    void showTexture(Ref<Texture> texture);
    /// Takes `gpuObject` out of the scene, disposes an image's texture and forgets the object.
    void dropG2DObject();

    void onRemove() override;
    void addToScene() override;
    bool hasShownObject() const override { return gpuObject || _displayObject; }
    void applyTransform() override;

    Ref<GpuObject> gpuObject;
    bool _mouseEnabled = false;

private:
    void onRootCreated() { buildG2DObject(); }

    /// Whether a build has offered `gpuObject` to the scene.
    bool _initialized = false;
};

} // namespace dve
