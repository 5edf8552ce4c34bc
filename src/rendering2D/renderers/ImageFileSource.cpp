/*
 * Keeps one image resource in step with a file name. A name starts a request, its completion swaps
 * the held resource and tells the renderer through a hook, and later updates of the resource take
 * the same way and then reset the entity.
 */
#include "rendering2D/renderers/ImageFileSource.h"

#include "engine/resource/ResourceUpdates.h"

namespace dve {

void ImageFileSource::setFileName(Text name)
{
    if (name == _fileName)
        return;
    _fileName = std::move(name);
    if (!_fileName.empty())
        return requestImage();
    // Cancelled first, so that a load under way cannot bring back an image after the name has
    // gone.
    _request.cancel();
    _loading = false;
    holdImage(nullptr);
    onFileNameCleared();
}

void ImageFileSource::acquireImage()
{
    if (!_resource && !_fileName.empty() && !_loading)
        requestImage();
}

void ImageFileSource::releaseImage()
{
    _request.cancel();
    _loading = _loaded = false;
    holdImage(nullptr);
}

void ImageFileSource::requestImage()
{
    _loading = true;
    _request.start(_fileName.str(), classOf<ImageResource>(), {this, &ImageFileSource::imageLoadCompleted},
                   {this, &ImageFileSource::imageLoadFailed});
}

void ImageFileSource::holdImage(Ref<ImageResource> image)
{
    holdAndFollow(_resource, std::move(image), {this, &ImageFileSource::onResourceUpdated});
}

void ImageFileSource::imageLoadCompleted(Resource* image)
{
    _loading = _failed = false;
    _loaded = true;
    // A resource of another class turns into null here, and the hook is left out.
    holdImage(dynamic_cast<ImageResource*>(image));
    if (_resource)
        onImageLoaded();
}

void ImageFileSource::imageLoadFailed()
{
    _loading = false;
    _failed = true;
}

void ImageFileSource::onResourceUpdated(ResourceEvent& event)
{
    imageLoadCompleted(event.resourceObject.get());
    if (const Ref<IEntity> entity = _renderer.owner())
        entity->reset();
}

} // namespace dve
