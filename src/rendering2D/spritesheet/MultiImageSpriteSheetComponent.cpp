/*
 * Builds a sheet from whole images, one frame for each, in the order of the list. `setImages`
 * listens to every image, and the frames are built when the last one has loaded; an update of an
 * image later builds them anew and resets the entity. Bitmaps handed in directly take the place of
 * the images until `destroy`.
 */
#include "rendering2D/spritesheet/MultiImageSpriteSheetComponent.h"

#include "engine/debug/Logger.h"
#include "rendering2D/spritesheet/dividers/ISpriteSheetDivider.h"

namespace dve {

void MultiImageSpriteSheetComponent::describe(ClassBuilder<MultiImageSpriteSheetComponent>& type)
{
    using Self = MultiImageSpriteSheetComponent;
    type.named("com.dorvik.rendering2D.spritesheet.MultiImageSpriteSheetComponent")
        .extends<SpriteContainerComponentG2D>()
        .implements<ISpriteSheet>()
        .property("isDestroyed", &Self::isDestroyed)
        .property("cached", &Self::cached, &Self::setCached)
        .property("loading", &Self::loading)
        .editorIgnore()
        .property("loaded", &Self::loaded)
        .editorIgnore()
        .property("failed", &Self::failed)
        .editorIgnore()
        .property("images", &Self::images, &Self::setImages);
    describeSheetSource(type);
    type.property("bounds", &Self::bounds)
        .method("initializeFromBitmapDataArray", &Self::initializeFromBitmapDataArray)
        .method("releaseCache", &Self::releaseCache, {true})
        .method("destroy", &Self::destroy);
}

void MultiImageSpriteSheetComponent::setImages(ImageList images)
{
    using Self = MultiImageSpriteSheetComponent;
    // Nulls go first, because the loops below use each image without a check.
    std::erase(images, nullptr);
    // The former images lose their listeners before the new ones gain theirs. The other way round,
    // an image that is in both lists would end up with none.
    for (const auto& former : std::exchange(_images, std::move(images)))
        former->removeEventListenersOf(this);
    for (const auto& image : _images) {
        if (!image->isLoaded()) {
            image->addEventListener(ResourceEvent::LOADED_EVENT, {this, &Self::onImageLoaded});
            image->addEventListener(ResourceEvent::FAILED_EVENT, {this, &Self::onImageFailed});
        }
        image->addEventListener(ResourceEvent::UPDATED_EVENT, {this, &Self::onResourceUpdated});
    }

    _loading = !allImagesLoaded();
    // An empty list counts as all loaded, so it is ruled out here: with no images the sheet is
    // neither loading nor loaded.
    _loaded = !_loading && !_images.empty();
    _failed = false;
    deleteFrames();
    if (!_images.empty())
        buildFrames();
}

void MultiImageSpriteSheetComponent::initializeFromBitmapDataArray(
    const std::vector<Ref<BitmapData>>& bitmaps)
{
    _forcedBitmaps.emplace(bitmaps.begin(), bitmaps.end());
    _loaded = !bitmaps.empty();
}

void MultiImageSpriteSheetComponent::destroy()
{
    if (std::exchange(_destroyed, true))
        return;
    // Cleared before `setImages`, which then removes the listeners, the frames and the state flags
    // by way of an empty list.
    _forcedBitmaps.reset();
    _bounds.reset();
    setImages({});
}

void MultiImageSpriteSheetComponent::setCached(bool)
{
    Logger::warn(this, "cached", "Caching is not supported with a MultiImageSpriteSheetComponent");
}

void MultiImageSpriteSheetComponent::setImageData(Ref<BitmapData>)
{
    Logger::warn(this, "set imageData", "The imageData property is not supported on a MultiImageSpriteSheet");
}

void MultiImageSpriteSheetComponent::setDivider(Ref<ISpriteSheetDivider>)
{
    Logger::warn(this, "set divider", "The divider property is not supported on a MultiImageSpriteSheet");
}

std::optional<FrameList> MultiImageSpriteSheetComponent::getSourceFrames()
{
    // Given bitmaps win even while images are loading. Without them this returns none, and the
    // sheet stays unbuilt.
    if (_forcedBitmaps || !_loaded)
        return _forcedBitmaps;
    FrameList pictures;
    for (const auto& image : _images) {
        pictures.push_back(image->bitmapData());
        // The bounds carry on from the build before, so building from the same images again leaves
        // them as they are.
        _bounds = boundsWithFrame(_bounds, sizeOfFrame(pictures.back()));
    }
    return pictures;
}

bool MultiImageSpriteSheetComponent::allImagesLoaded() const
{
    return std::ranges::all_of(_images, [](const auto& image) { return image->isLoaded(); });
}

void MultiImageSpriteSheetComponent::onImageLoaded()
{
    _loaded = allImagesLoaded();
    if (!_loaded)
        return;
    _loading = _failed = false;
    rebuildFrames();
}

void MultiImageSpriteSheetComponent::onImageFailed(ResourceEvent& event)
{
    _loading = false;
    _failed = true;
    // A resource says itself what is wrong with its file.
    if (!event.resourceObject)
        Logger::error(this, "onImageFailed", "Failed to load '(unknown)'");
}

void MultiImageSpriteSheetComponent::onResourceUpdated()
{
    // The frames are rebuilt first, so that whatever the reset makes ask for frames gets the new
    // ones.
    rebuildFrames();
    resetOwner();
}

} // namespace dve
