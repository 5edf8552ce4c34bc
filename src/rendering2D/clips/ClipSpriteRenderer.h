#pragma once

#include "engine/resource/ClipResource.h"
#include "engine/resource/ResourceRequest.h"
#include "rendering2D/renderers/BitmapRenderer.h"

namespace dve {

/// Shows the first frame of a clip file's root, or of one of its symbols, on the display list.
///
/// The picture is rasterised anew at each `combinedScale` rather than stretched. Unless a pivot is set, the
/// clip's origin lies at the renderer's position.
class ClipSpriteRenderer : public BitmapRenderer {
    DVE_CLASS(ClipSpriteRenderer)

public:
    const Text& fileName() const { return _fileName; }
    /// Starts to load at once.
    void setFileName(Text name);
    const Text& containingObjectName() const { return _containingObjectName; }
    /// The symbol to show in place of the root, from the next time that a file arrives.
    void setContainingObjectName(Text name) { _containingObjectName = std::move(name); }
    ClipResource* vclipResource() const { return _resource.get(); }
    /// A file that is still loading is taken when it has arrived.
    void setVclipResource(Ref<ClipResource> resource);
    /// What is rasterised; null if that is a shape.
    Clip* vclip() const { return dynamic_cast<Clip*>(_classInstance.get()); }
    bool failed() const { return _failed; }
    bool loaded() const { return _loaded; }

    Point combinedScale() const override { return scaleToFit(_origSize); }
    void setSize(std::optional<Point> size) override;
    void setScale(Point scale) override;

protected:
    void onAdd() override;
    void onRemove() override;
    Matrix computeTransform() const override;

    /// Brings the picture up to date with the instance and the combined scale.
    virtual void paintClipToBitmap() { setBitmapData(rasterize()); }
    /// Null without an instance, and at a scale that no bitmap can hold.
    Ref<BitmapData> rasterize() const;
    /// Tells the instance from those of other files, contents and symbols; empty if its file has no name.
    const std::string& instanceKey() const { return _instanceKey; }

private:
    void requestFile();
    void awaitResource(Ref<ClipResource> resource);
    void holdResource(Ref<ClipResource> resource);
    void releaseFile();
    void onResourceLoaded(Resource* resource);
    void onResourceLoadFailed();
    void onAwaitedLoaded(ResourceEvent& event) { onResourceLoaded(event.resourceObject.get()); }
    void onResourceUpdated(ResourceEvent& event);

    Ref<DisplayObject> newInstance() const;
    void takeInstance(Ref<DisplayObject> instance);

    Ref<ClipResource> _resource;
    /// Given while it was still loading.
    Ref<ClipResource> _awaitedResource;
    ResourceRequest _request;
    Ref<DisplayObject> _classInstance;
    std::string _instanceKey;
    /// Of the instance, unscaled.
    Point _origSize;
    Text _containingObjectName;
    Text _fileName;
    bool _failed = false;
    bool _loaded = false;
};

} // namespace dve
