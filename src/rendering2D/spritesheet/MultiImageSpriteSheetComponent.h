#pragma once

#include "engine/resource/ImageResource.h"
#include "gpu2D/spritesheet/SpriteContainerComponentG2D.h"

namespace dve {

/// A display-list sheet whose frames are whole images. It uses their own bitmaps, and never frees them.
class MultiImageSpriteSheetComponent : public SpriteContainerComponentG2D, public virtual ISpriteSheet {
    DVE_CLASS(MultiImageSpriteSheetComponent)

public:
    using ImageList = std::vector<Ref<ImageResource>>;

    const ImageList& images() const { return _images; }
    /// The frames are built once all of them have arrived.
    void setImages(ImageList images);
    /// From the next build on these are the frames, in place of the images.
    void initializeFromBitmapDataArray(const std::vector<Ref<BitmapData>>& bitmaps);

    bool loading() const { return _loading; }
    bool loaded() const { return _loaded; }
    bool failed() const { return _failed; }
    bool isLoaded() override { return _loaded; }
    Rectangle bounds() const override { return _bounds.value_or(Rectangle()); }

    void destroy() override;
    bool isDestroyed() const override { return _destroyed; }

    // The sheet has none of these, and refuses them with a warning.

    bool cached() const override { return false; }
    void setCached(bool cached) override;
    void releaseCache(bool = true) override {}
    BitmapData* imageData() const override { return nullptr; }
    void setImageData(Ref<BitmapData> data) override;
    ISpriteSheetDivider* divider() const override { return nullptr; }
    void setDivider(Ref<ISpriteSheetDivider> divider) override;

protected:
    void onAdd() override { _destroyed = false; }
    void onRemove() override { destroy(); }
    void onAbandon() override { destroy(); }
    std::optional<FrameList> getSourceFrames() override;

private:
    bool allImagesLoaded() const;
    void onImageLoaded();
    void onImageFailed(ResourceEvent& event);
    void onResourceUpdated();

    ImageList _images;
    std::optional<FrameList> _forcedBitmaps;
    std::optional<Rectangle> _bounds;
    bool _loading = false;
    bool _loaded = false;
    bool _failed = false;
    bool _destroyed = false;
};

} // namespace dve
