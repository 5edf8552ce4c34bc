/*
 * Manages the life of a renderer's GPU object: building it, placing it in the scene, giving it its
 * transform and look, and letting it go. Subclasses make the object in createG2DObject, for
 * instance through showTexture; buildG2DObject calls that, then adds the object to the scene and
 * updates its transform. Until there is a GPU context, the build waits for the initializeRenderers
 * signal. While no object exists, bounds and hit tests come from the base class.
 */
#include "gpu2D/renderers/DisplayObjectRendererG2D.h"

#include "gpu2D/InitializationUtilG2D.h"
#include "platform/gpu/GpuSystem.h"

namespace dve {

void DisplayObjectRendererG2D::describe(ClassBuilder<DisplayObjectRendererG2D>& type)
{
    using Self = DisplayObjectRendererG2D;
    type.named("com.dorvik.gpu2D.DisplayObjectRendererG2D")
        .extends<DisplayObjectRenderer>()
        .implements<IGPURenderer>()
        .property("displayObjectG2D", &Self::displayObjectG2D)
        .property("mouseEnabled", &Self::mouseEnabled, &Self::setMouseEnabled);
}

void DisplayObjectRendererG2D::setMouseEnabled(bool enabled)
{
    _mouseEnabled = enabled;
    // Without an object the value waits in the field until applyTransform.
    if (gpuObject)
        gpuObject->touchable = enabled;
}

std::optional<Rectangle> DisplayObjectRendererG2D::sceneBounds() const
{
    if (!gpuObject || !_scene)
        return DisplayObjectRenderer::sceneBounds();
    // An object that is in no layer has no way up to the root, but its transform leads to the same space.
    const auto* root = dynamic_cast<const GpuObject*>(_scene->sceneContainer());
    return gpuObject->getBounds(gpuObject->parent() ? root : nullptr);
}

Rectangle DisplayObjectRendererG2D::localBounds() const
{
    return gpuObject ? gpuObject->localBounds() : DisplayObjectRenderer::localBounds();
}

bool DisplayObjectRendererG2D::pointOccupied(Point worldPoint, const ObjectType* mask)
{
    if (!gpuObject || !_scene)
        return DisplayObjectRenderer::pointOccupied(worldPoint, mask);
    return gpuObject->hitTest(transformWorldToObject(worldPoint)) != nullptr;
}

void DisplayObjectRendererG2D::buildG2DObject(bool skipCreation)
{
    if (!skipCreation) {
        if (!GpuSystem::instance().hasContext())
            return InitializationUtilG2D::initializeRenderers().add(
                {this, &DisplayObjectRendererG2D::onRootCreated});
        // False means there is nothing to show yet, as with a clip renderer that has no clip.
        if (!createG2DObject())
            return;
    }
    // The flag is raised only when there is an object, so each object is added once here;
    // dropG2DObject lowers it for the next.
    if (gpuObject && !std::exchange(_initialized, true))
        addToScene();
    updateTransform(true);
}

void DisplayObjectRendererG2D::showTexture(Ref<Texture> texture)
{
    _transformDirty = true;
    if (GpuImage* image = gpuImage()) {
        // The new view is counted before the former goes, so showing the same bitmap again takes
        // its count from 1 to 2 and back, and the cache keeps the texture. A null texture empties
        // the image.
        if (const auto former = std::exchange(image->texture, texture); former && former != texture)
            former->dispose();
    } else if (texture) {
        dropG2DObject();
        gpuObject = makeRef<GpuImage>(std::move(texture));
    }
}

void DisplayObjectRendererG2D::dropG2DObject()
{
    if (!gpuObject)
        return;
    removeFromScene();
    // The view belongs to this renderer, and the cache learns that it is no longer used only by
    // its disposal.
    if (const GpuImage* image = gpuImage(); image && image->texture)
        image->texture->dispose();
    gpuObject->removeFromParent();
    gpuObject = nullptr;
    _initialized = false;
}

void DisplayObjectRendererG2D::onRemove()
{
    DisplayObjectRenderer::onRemove();
    dropG2DObject();
    // Otherwise the signal would still call a renderer that has been removed.
    InitializationUtilG2D::initializeRenderers().remove({this, &DisplayObjectRendererG2D::onRootCreated});
}

void DisplayObjectRendererG2D::addToScene()
{
    // The object may be drawn before the renderer's next frame, so it enters in its place.
    if (gpuObject && _scene && !_inScene)
        updateTransform();
    DisplayObjectRenderer::addToScene();
}

void DisplayObjectRendererG2D::applyTransform()
{
    if (!gpuObject)
        return DisplayObjectRenderer::applyTransform();
    gpuObject->transform = _transformMatrix;
    gpuObject->alpha = _alpha;
    gpuObject->blendMode = gpuBlendModeNamed(_blendMode.str());
    gpuObject->visible = _alpha > 0;
    gpuObject->touchable = _mouseEnabled;
}

} // namespace dve
