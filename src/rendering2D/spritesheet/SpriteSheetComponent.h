#pragma once

#include "engine/resource/ImageResource.h"
#include "engine/resource/JSONResource.h"
#include "engine/resource/ResourceRequest.h"
#include "rendering2D/spritesheet/CachingSpriteSheet.h"

namespace dve {

/// A sheet that cuts one image into bitmaps as its divider says. The cached sheets of one file share one cut.
class SpriteSheetComponent : public CachingSpriteSheet, public IImageSpriteSheet {
    DVE_CLASS(SpriteSheetComponent)

public:
    const Text& imageFilename() const { return _imageFilename; }
    /// Starts to load the image.
    void setImageFilename(Text name);
    bool loading() const { return _loading; }
    bool loaded() const { return _loaded; }
    bool failed() const { return _failed; }
    ImageResource* image() const override { return _image.get(); }
    /// An image that is still loading is taken when it has arrived.
    void setImage(Ref<ImageResource> image) override;

    bool isLoaded() override;
    /// The image's pixels, or without an image those set here.
    BitmapData* imageData() const override { return _image ? _image->bitmapData().get() : _imageData.get(); }
    void setImageData(Ref<BitmapData> data) override;
    Point imageSize() const override { return _image ? _image->size() : ISpriteSheet::imageSize(); }
    ISpriteSheetDivider* divider() const override { return _divider.get(); }
    void setDivider(Ref<ISpriteSheetDivider> divider) override;

    /// From the next build on these are the frames, and nothing is cut or shared.
    void initializeFromBitmapDataArray(const std::vector<Ref<BitmapData>>& bitmaps);

    /// Whether an image file of `size` pixels holds every frame that the loaded list names. One that does not
    /// cannot be drawn as the list means it: it is said once, and every sheet cuts it into nothing.
    static bool imageHoldsFrameList(const ImageResource& image, const JSONResource& list, Point size);

protected:
    static FrameCache& imageFrameCache();

    void onAdd() override;
    void buildFrames() override;
    std::optional<FrameList> getSourceFrames() override;
    std::string getFramesCacheKey() const override { return _imageFilename.str(); }
    void releaseSource() override;

    /// The frames of the cache, or else newly cut ones; none while the divider has no frames.
    std::optional<FrameList> dividedFrames();
    /// Cuts every frame that the divider names. The result need not go into the cache.
    virtual Ref<CachedFramesData> cutFrames();
    /// Whether the image may be cut by its divider.
    bool imageHoldsFrameList();
    bool hasGivenBitmaps() const { return _forcedBitmaps.has_value(); }

private:
    FrameCache& frameCache() const final { return imageFrameCache(); }

    void requestImage();
    void watchImage(Ref<ImageResource> image);
    void onImageLoaded(Resource* image);
    void onImageFailed(Resource* image);
    void onResourceLoaded(ResourceEvent& event) { onImageLoaded(event.resourceObject.get()); }
    void onResourceLoadFailed(ResourceEvent& event) { onImageFailed(event.resourceObject.get()); }
    void onResourceUpdated(ResourceEvent& event);

    Text _imageFilename;
    Ref<ImageResource> _image;
    /// The image given last, whose events the sheet hears; it differs from `_image` while it loads.
    Ref<ImageResource> _watchedImage;
    ResourceRequest _request;
    Ref<BitmapData> _imageData;
    Ref<ISpriteSheetDivider> _divider;
    std::optional<FrameList> _forcedBitmaps;
    bool _loading = false;
    bool _loaded = false;
    bool _failed = false;
};

} // namespace dve
