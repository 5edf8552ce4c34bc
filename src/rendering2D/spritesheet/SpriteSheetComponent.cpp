/*
 * Cuts the frames of a sheet out of one image, as its divider lays them down, and shares them
 * through a cache. The image comes by file name, as a resource or as plain pixels, and a build
 * needs a divider or a cached entry besides. `getSourceFrames` prefers bitmaps given directly,
 * then the cached entry, and cuts only when there is neither. When the image file changes, the
 * entry must go before the rebuild, or the old frames would come back.
 */
#include "rendering2D/spritesheet/SpriteSheetComponent.h"

#include "engine/debug/Logger.h"
#include "foundation/Runtime.h"
#include "rendering2D/spritesheet/dividers/ISpriteSheetNamedFramesDivider.h"
#include "rendering2D/spritesheet/dividers/TexturePackerSheetDivider.h"

namespace dve {

namespace {

// Gives the map a type of its own, by which `imageFrameCache` asks the runtime for it.
struct ImageFrameCache {
    FrameCache entries;
};

// The result has width and height swapped. In a source 3 wide and 2 high, the top right pixel (2,
// 0) goes to position 0, the top left, and the top left one (0, 0) goes to position 4, the start
// of the last row.
Ref<BitmapData> turnedAnticlockwise(const BitmapData& source)
{
    const int width = source.width();
    const int height = source.height();
    const auto turned = makeRef<BitmapData>(height, width, true, 0);
    const auto pixels = turned->pixelsForWriting();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[(width - 1 - x) * height + y] = source.pixels()[y * width + x];
    return turned;
}

/// Null for an area that no bitmap can hold.
Ref<BitmapData> cutOut(const BitmapData& image, const Rectangle& area, bool rotated)
{
    if (!BitmapData::isValidSize(area.width, area.height))
        return nullptr;
    // The area is measured as it lies in the image, so a rotated one of 20 by 30 gives a frame of
    // 30 by 20.
    const auto frame = makeRef<BitmapData>(toInt32(area.width), toInt32(area.height), true, 0);
    frame->copyPixels(image, area, {});
    return rotated ? turnedAnticlockwise(*frame) : frame;
}

} // namespace

void SpriteSheetComponent::describe(ClassBuilder<SpriteSheetComponent>& type)
{
    using Self = SpriteSheetComponent;
    type.named("com.dorvik.rendering2D.spritesheet.SpriteSheetComponent")
        .extends<SpriteContainerComponentG2D>()
        .implements<IImageSpriteSheet, ISpriteSheet>()
        .property("isDestroyed", &Self::isDestroyed)
        .property("cached", &Self::cached, &Self::setCached)
        .property("imageFilename", &Self::imageFilename, &Self::setImageFilename)
        .editorIgnore()
        .property("loading", &Self::loading)
        .editorIgnore()
        .property("loaded", &Self::loaded)
        .editorIgnore()
        .property("failed", &Self::failed)
        .editorIgnore()
        .property("image", &Self::image, &Self::setImage)
        .property("imageData", &Self::imageData, &Self::setImageData)
        .editorIgnore()
        .property("divider", &Self::divider, &Self::setDivider)
        .typeHint("dynamic")
        .property("bounds", &Self::bounds)
        .method("initializeFromBitmapDataArray", &Self::initializeFromBitmapDataArray)
        .method("destroy", &Self::destroy)
        .method("releaseCache", &Self::releaseCache, {true});
}

FrameCache& SpriteSheetComponent::imageFrameCache()
{
    return Runtime::get<ImageFrameCache>().entries;
}

void SpriteSheetComponent::setImageFilename(Text name)
{
    if (name == _imageFilename)
        return;
    // Comes before the new request, because it cancels the running one and clears `_loading`.
    setImage(nullptr);
    _imageFilename = std::move(name);
    requestImage();
}

void SpriteSheetComponent::requestImage()
{
    _loading = true;
    _request.start(_imageFilename.str(), classOf<ImageResource>(),
                   {this, &SpriteSheetComponent::onImageLoaded},
                   {this, &SpriteSheetComponent::onImageFailed});
}

void SpriteSheetComponent::setImage(Ref<ImageResource> image)
{
    // A request still under way would otherwise deliver its image later and replace this one.
    _request.cancel();
    watchImage(image);
    _loading = image && !image->isLoaded();
    if (!image) {
        _image = nullptr;
        return;
    }
    _loaded = image->isLoaded();
    // An image that is still loading does not replace the former one yet; `watchImage` has put the
    // load listeners on it.
    if (!_loaded)
        return;
    _failed = false;
    _image = std::move(image);
    // Set before the rebuild, since `cutFrames` passes the name on to the entry that it makes.
    _imageFilename = _image->filename();
    rebuildFrames();
}

void SpriteSheetComponent::watchImage(Ref<ImageResource> image)
{
    // One image is watched at a time. Called again with the same image once it has loaded, this
    // swaps the load listeners for the one that waits for updates.
    if (_watchedImage)
        _watchedImage->removeEventListenersOf(this);
    _watchedImage = image;
    if (!image)
        return;
    if (image->isLoaded()) {
        image->addEventListener(ResourceEvent::UPDATED_EVENT,
                                {this, &SpriteSheetComponent::onResourceUpdated});
    } else {
        image->addEventListener(ResourceEvent::LOADED_EVENT, {this, &SpriteSheetComponent::onResourceLoaded});
        image->addEventListener(ResourceEvent::FAILED_EVENT,
                                {this, &SpriteSheetComponent::onResourceLoadFailed});
    }
}

void SpriteSheetComponent::onImageLoaded(Resource* image)
{
    setImage(dynamic_cast<ImageResource*>(image));
}

void SpriteSheetComponent::onImageFailed(Resource* image)
{
    _loading = false;
    _failed = true;
    // A resource says itself what is wrong with its file.
    if (!image)
        Logger::error(this, "onImageFailed", "Failed to load '(unknown)'");
}

void SpriteSheetComponent::onResourceUpdated(ResourceEvent& event)
{
    // Goes even if other sheets count on the entry, as their frames come from the old picture too.
    // Left in the cache, it would be taken again by the rebuild that `setImage` starts.
    releaseCache(false);
    onImageLoaded(event.resourceObject.get());
    resetOwner();
}

bool SpriteSheetComponent::isLoaded()
{
    // Given bitmaps need a divider here as well, though they are not cut. True says that the
    // sources are there; the build may still yield no frames, for instance while a frame list is
    // loading.
    if (!(imageData() || _forcedBitmaps) || !_divider)
        return false;
    if (!frames)
        buildFrames();
    return true;
}

void SpriteSheetComponent::setImageData(Ref<BitmapData> data)
{
    _imageData = std::move(data);
    // Nothing is built here; the next `isLoaded` does it from the new pixels.
    deleteFrames();
}

void SpriteSheetComponent::setDivider(Ref<ISpriteSheetDivider> divider)
{
    _divider = std::move(divider);
    if (_divider) {
        // The divider learns its sheet before the rebuild, which asks it for the frame count and
        // areas.
        _divider->setOwningSheet(this);
        if (const CachedFramesData* entry = getCachedFrames())
            _divider->copy(entry->divider.get());
    }
    rebuildFrames();
}

void SpriteSheetComponent::initializeFromBitmapDataArray(const std::vector<Ref<BitmapData>>& bitmaps)
{
    // Replaces bitmaps given earlier, but frames already built stay until the next build.
    _forcedBitmaps.emplace(bitmaps.begin(), bitmaps.end());
}

void SpriteSheetComponent::onAdd()
{
    // `releaseSource` drops the image and keeps the file name, so a sheet that is added again
    // after its removal loads the image anew. A request already running is not doubled.
    if (!_image && !_imageFilename.empty() && !_loading)
        requestImage();
    CachingSpriteSheet::onAdd();
}

void SpriteSheetComponent::buildFrames()
{
    // With neither a divider nor an entry there is nothing to build from, and `frames` stays as it
    // was.
    if (_divider || getCachedFrames())
        CachingSpriteSheet::buildFrames();
}

std::optional<FrameList> SpriteSheetComponent::getSourceFrames()
{
    if (!_forcedBitmaps)
        return imageData() ? dividedFrames() : std::nullopt;
    // Only a sheet that shares nothing may take it that no other uses these bitmaps.
    ownFrames(cached() ? FrameList() : *_forcedBitmaps);
    return _forcedBitmaps;
}

std::optional<FrameList> SpriteSheetComponent::dividedFrames()
{
    const auto named = _divider.as<ISpriteSheetNamedFramesDivider>();
    // None rather than an empty list, so that the base takes the sheet as not built yet and logs
    // no error.
    if (!_divider || (named && !named->isLoaded()) || _divider->frameCount() <= 0)
        return std::nullopt;

    // An entry is looked for before the image is checked or cut, so only the first sheet with a
    // key does that work.
    if (const Ref<CachedFramesData> entry = getCachedFrames()) {
        takeEntry(entry);
        _divider = entry->divider->copy(_divider.get());
        return entry->frames;
    }

    if (!imageHoldsFrameList())
        return std::nullopt;
    const Ref<CachedFramesData> cut = cutFrames();
    if (!cut)
        return std::nullopt;
    keepFrames(cut);
    return cut->frames;
}

Ref<CachedFramesData> SpriteSheetComponent::cutFrames()
{
    const auto named = _divider.as<ISpriteSheetNamedFramesDivider>();
    FrameList cut;
    std::optional<Rectangle> extent;
    for (int index = 0; index < _divider->frameCount(); ++index) {
        // A null frame is added too, so that positions in the list match the divider's indices.
        cut.push_back(
            cutOut(*imageData(), _divider->getFrameArea(index), named && named->isFrameAreaRotated(index)));
        extent = boundsWithFrame(extent, sizeOfFrame(cut.back()));
    }
    // The entry gets a clone of the divider, because `releaseSource` destroys the sheet's own
    // while other sheets may still use the entry.
    return makeRef<CachedFramesData>(std::move(cut), _imageFilename, _divider->clone(), extent);
}

bool SpriteSheetComponent::imageHoldsFrameList()
{
    // A picture that proved unusable stays so: a sheet that asks for its frames at every draw does not look
    // over the list again.
    if (_image && _image->provedUnusable())
        return false;
    // A grid may well reach past the image; a frame list says where each picture lies.
    const auto* list = dynamic_cast<TexturePackerSheetDivider*>(_divider.get());
    // Only a frame list whose resource is there can be compared with the image; anything else
    // passes.
    if (!list || !list->resource())
        return true;
    if (_image)
        return imageHoldsFrameList(*_image, *list->resource(), imageSize());
    // Pixels given without a file are cut as far as they reach, once for each sheet, as a grid's are.
    if (const auto shortfall = TexturePackerSheetDivider::shortfallOf(*list->resource(), imageSize()))
        Logger::warn(this, "cutFrames", "The image {}.", *shortfall);
    return true;
}

bool SpriteSheetComponent::imageHoldsFrameList(const ImageResource& image, const JSONResource& list,
                                               Point size)
{
    if (image.provedUnusable())
        return false;
    const auto shortfall = TexturePackerSheetDivider::shortfallOf(list, size);
    // Reporting marks the image itself, so further sheets that use it stop at `provedUnusable`.
    if (shortfall)
        image.reportUnusable(fmt::format("It {}.", *shortfall));
    return !shortfall;
}

void SpriteSheetComponent::releaseSource()
{
    if (const auto former = std::exchange(_divider, nullptr))
        former->destroy();
    // Without caching, `destroy` has disposed these bitmaps as the sheet's own, so they cannot
    // serve again. A caching sheet keeps them for a build after it is added anew.
    if (!cached())
        _forcedBitmaps.reset();
    _imageData = nullptr;
    setImage(nullptr);
    // Set here because `setImage` with null leaves it as it was.
    _loaded = false;
}

} // namespace dve
