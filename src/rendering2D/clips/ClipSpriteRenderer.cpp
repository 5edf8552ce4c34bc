/*
 * Shows a clip, or one exported object of its file, as a bitmap painted at the renderer's own
 * scale. The file comes by name through _request, or as a resource that is handed in and awaited
 * if it is not loaded yet. Either way onResourceLoaded holds it, newInstance makes the display
 * object and takeInstance measures and paints it. Changes of size or scale paint the same instance
 * again, and an update of the resource makes a new one. releaseFile undoes all this on removal but
 * keeps the file name, from which onAdd can ask again.
 */
#include "rendering2D/clips/ClipSpriteRenderer.h"

#include "engine/debug/Logger.h"
#include "engine/resource/ResourceUpdates.h"
#include "engine/util/ClipUtil.h"

namespace dve {

namespace {

/// Where the instance's origin lies in its picture, which begins earlier by the margin of its filters.
Point originInPicture(const DisplayObject& instance, const Rectangle& pictureBounds)
{
    const Point corner = ClipUtil::getRegistrationPoint(&instance);
    // With the corner at (-10.5, -20) and a picture that begins at (-14, -24), the margin is (-11,
    // -20) - (-14, -24) = (3, 4), and the origin lies at (13.5, 24).
    const Point filterMargin = Point{std::floor(corner.x), std::floor(corner.y)} - pictureBounds.topLeft();
    return filterMargin - corner;
}

} // namespace

void ClipSpriteRenderer::describe(ClassBuilder<ClipSpriteRenderer>& type)
{
    using Self = ClipSpriteRenderer;
    type.named("com.dorvik.rendering2D.ClipSpriteRenderer")
        .extends<BitmapRenderer>()
        .property("containingObjectName", &Self::containingObjectName, &Self::setContainingObjectName)
        .property("failed", &Self::failed)
        .property("loaded", &Self::loaded)
        .property("vclipResource", &Self::vclipResource, &Self::setVclipResource)
        .property("fileName", &Self::fileName, &Self::setFileName)
        .property("vclip", &Self::vclip);
}

void ClipSpriteRenderer::setFileName(Text name)
{
    if (name == _fileName)
        return;
    _fileName = std::move(name);
    // The former resource and instance stay while the new file loads; onResourceLoaded replaces
    // them.
    if (!_fileName.empty())
        return requestFile();
    releaseFile();
    _failed = true;
    setBitmapData(nullptr);
}

void ClipSpriteRenderer::setVclipResource(Ref<ClipResource> resource)
{
    if (!resource)
        return;
    // A request by name that is still under way would otherwise arrive later and replace the
    // resource given here.
    _request.cancel();
    if (resource->isLoaded())
        onResourceLoaded(resource.get());
    else
        awaitResource(std::move(resource));
}

void ClipSpriteRenderer::setSize(std::optional<Point> size)
{
    // Compared before the base takes the new value over. The clip is painted anew because its
    // bitmap is made for one scale.
    const bool changes = size != _size;
    BitmapRenderer::setSize(size);
    if (changes && _classInstance)
        paintClipToBitmap();
}

void ClipSpriteRenderer::setScale(Point scale)
{
    const bool changes = scale != _scale;
    BitmapRenderer::setScale(scale);
    if (changes && _classInstance)
        paintClipToBitmap();
}

void ClipSpriteRenderer::onAdd()
{
    BitmapRenderer::onAdd();
    // onRemove has released the file but not its name, so a renderer that is added again loads it
    // here. One that was handed a resource in the meantime needs no request.
    if (!_resource && !_awaitedResource && !_fileName.empty())
        requestFile();
}

void ClipSpriteRenderer::onRemove()
{
    releaseFile();
    BitmapRenderer::onRemove();
}

Matrix ClipSpriteRenderer::computeTransform() const
{
    // The registration point is kept in unscaled units while the bitmap is already scaled: (10,
    // 20) at scale 2 lies at (20, 40) in it.
    const Point scale = combinedScale();
    return placement({_registrationPoint.x * scale.x, _registrationPoint.y * scale.y});
}

Ref<BitmapData> ClipSpriteRenderer::rasterize() const
{
    if (!_classInstance)
        return nullptr;
    return ClipUtil::getBitmapDataByDisplay(*_classInstance, combinedScale(),
                                            _classInstance->colorTransform())
        .bitmapData;
}

void ClipSpriteRenderer::requestFile()
{
    // Stops listening to a resource that was handed in earlier, so that its late arrival does not
    // displace the file requested now.
    awaitResource(nullptr);
    _request.start(_fileName.str(), classOf<ClipResource>(), {this, &ClipSpriteRenderer::onResourceLoaded},
                   {this, &ClipSpriteRenderer::onResourceLoadFailed});
}

void ClipSpriteRenderer::awaitResource(Ref<ClipResource> resource)
{
    const EventListener onLoaded(this, &ClipSpriteRenderer::onAwaitedLoaded);
    const EventListener onFailed(this, &ClipSpriteRenderer::onResourceLoadFailed);
    // Takes a copy of the reference, since the resource is still needed below. Null only ends the
    // waiting for the former one.
    if (const auto former = std::exchange(_awaitedResource, resource)) {
        former->removeEventListener(ResourceEvent::LOADED_EVENT, onLoaded);
        former->removeEventListener(ResourceEvent::FAILED_EVENT, onFailed);
    }
    if (resource) {
        resource->addEventListener(ResourceEvent::LOADED_EVENT, onLoaded);
        resource->addEventListener(ResourceEvent::FAILED_EVENT, onFailed);
    }
}

void ClipSpriteRenderer::holdResource(Ref<ClipResource> resource)
{
    awaitResource(nullptr);
    holdAndFollow(_resource, std::move(resource), {this, &ClipSpriteRenderer::onResourceUpdated});
}

void ClipSpriteRenderer::releaseFile()
{
    // Both ways in which a file can still arrive are closed: the request here, and the awaited
    // resource within holdResource.
    _request.cancel();
    holdResource(nullptr);
    _classInstance = nullptr;
    _instanceKey.clear();
    _loaded = false;
}

void ClipSpriteRenderer::onResourceLoaded(Resource* resource)
{
    const Ref<ClipResource> file = dynamic_cast<ClipResource*>(resource);
    if (!file)
        return;
    // Has to come before newInstance, which reads _resource without a test.
    holdResource(file);
    _loaded = true;
    _failed = false;
    // Written to the field directly, because setFileName would request the file again.
    _fileName = file->filename();
    if (auto instance = newInstance())
        takeInstance(std::move(instance));
}

void ClipSpriteRenderer::onResourceLoadFailed()
{
    // The resource says itself what is wrong with its file.
    _loaded = false;
    _failed = true;
}

void ClipSpriteRenderer::onResourceUpdated(ResourceEvent& event)
{
    // The shown instance was made from the former content, so the whole way from resource to
    // bitmap is gone through again.
    onResourceLoaded(event.resourceObject.get());
    if (const Ref<IEntity> entity = owner())
        entity->reset();
}

Ref<DisplayObject> ClipSpriteRenderer::newInstance() const
{
    if (_containingObjectName.empty()) {
        // A root that the program made has no symbol, but a class.
        const Clip& root = *_resource->clip();
        return root.symbol() ? root.symbol()->instantiate()
                             : Ref<DisplayObject>(root.objectClass().construct().as<DisplayObject>());
    }
    if (_resource->codeDomain())
        return _resource->getExportedAsset(_containingObjectName.str());
    Logger::error(this, "onResourceLoaded",
                  "The Clip resource is missing domain information, so it can not be extracted.");
    return nullptr;
}

void ClipSpriteRenderer::takeInstance(Ref<DisplayObject> instance)
{
    _classInstance = std::move(instance);
    // Noted now, because both names can change while this instance is still shown.
    _instanceKey = _fileName.empty() ? std::string()
                                     : fmt::format("{}#{}:{}", _fileName, _resource->revision(),
                                                   _containingObjectName.str());
    ClipUtil::stopClips(vclip());

    const Rectangle bounds = ClipUtil::getRealBounds(*_classInstance);
    _origSize = bounds.size();
    // Only a point still at (0, 0) is worked out; one that was set, or found for an earlier
    // instance, is kept.
    if (_registrationPoint == Point())
        _registrationPoint = originInPicture(*_classInstance, bounds);
    // computeTransform depends on the registration point, which may just have changed.
    _transformDirty = true;
    paintClipToBitmap();
}

} // namespace dve
