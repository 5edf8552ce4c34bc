/*
 * Implements the scene on a tree of GPU containers: a root that holds the layers, which hold the
 * renderers' objects. While a renderer is followed, `evaluateTrackedObject` runs the camera and
 * takes the scene's position from its proxy. `placeRoot` then turns position, zoom and rotation
 * into the root's matrix, and `viewOrigin` reads the origin back from that matrix.
 */
#include "gpu2D/scene/DisplayObjectSceneG2D.h"

#include "gpu2D/scene/SceneViewG2D.h"
#include "rendering2D/WholePixels.h"

namespace dve {

void DisplayObjectSceneG2D::describe(ClassBuilder<DisplayObjectSceneG2D>& type)
{
    type.named("com.dorvik.gpu2D.DisplayObjectSceneG2D")
        .extends<BaseScene>()
        .implements<ISceneG2D>()
        .property("camera", &DisplayObjectSceneG2D::camera)
        .method("transformScreenToG2DWorld", &DisplayObjectSceneG2D::transformScreenToG2DWorld);
}

DisplayObjectSceneG2D::DisplayObjectSceneG2D(Ref<GpuContainer> root)
    : BaseScene(SceneAlignment::TOP_LEFT), _rootSprite(std::move(root))
{
}

// It has to be static, since the public constructor calls it before any part of the scene exists.
Ref<GpuContainer> DisplayObjectSceneG2D::generateRootSprite()
{
    const auto root = makeRef<GpuContainer>();
    root->name = "DisplayObjectSceneG2DRoot";
    root->touchable = false;
    return root;
}

Ref<DisplayObjectSceneLayerG2D> DisplayObjectSceneG2D::generateLayer(int index)
{
    const auto layer = makeRef<DisplayObjectSceneLayerG2D>();
    layer->name = fmt::format("Layer{}", index);
    return layer;
}

Ref<IDisplayObjectSceneLayer> DisplayObjectSceneG2D::insertLayer(int index, int place)
{
    const auto layer = generateLayer(index);
    _rootSprite->addChildAt(layer, place);
    return layer;
}

Point DisplayObjectSceneG2D::transformScreenToG2DWorld(Point point)
{
    // The point comes back unchanged if the view is of another kind or has no kit, as after its
    // disposal.
    const auto* view = dynamic_cast<const SceneViewG2D*>(sceneView());
    return view && view->gpuInstance() ? view->gpuInstance()->fromMainStage(point) : point;
}

void DisplayObjectSceneG2D::onRemove()
{
    BaseScene::onRemove();
    _rootSprite->removeChildren();
}

void DisplayObjectSceneG2D::evaluateTrackedObject()
{
    const auto followed = trackObject.lock();
    if (!followed) {
        _camera = nullptr;
        return;
    }
    // The camera is kept from call to call, so that easing goes on from the last ghost target.
    if (!_camera) {
        _camera = makeRef<CameraG2D>(_rootSprite.get());
        _camera->setUp(followed.get());
        // The alignment has to go, even if the position stays.
        _transformDirty = true;
    }

    if (trackByOffset)
        _camera->setTarget(followed.get());
    else
        _camera->setManualPosition(followed->position());
    // Offset and bounds must be set before `update`, which reads both.
    _camera->offset = trackOffset;
    _camera->bounds = trackLimitRectangle();
    _camera->update();
    setPosition(wholePixels({_camera->camProxy().x, _camera->camProxy().y}));
}

IUITarget* DisplayObjectSceneG2D::findView(const std::string& name) const
{
    return SceneViewG2D::findViewG2D(name);
}

void DisplayObjectSceneG2D::placeRoot(const IUITarget& view)
{
    const Point origin =
        _camera ? wholePixels(_rootPosition)
                : _rootPosition + SceneAlignment::calculate(sceneAlignment(), view.width(), view.height());
    // The translation comes last, so that zoom and rotation do not alter the origin, which is in
    // pixels of the view.
    _rootSprite->transform = Matrix().scale(zoom(), zoom()).rotate(rotation()).translate(origin.x, origin.y);
}

Point DisplayObjectSceneG2D::viewOrigin(const IUITarget&) const
{
    // The root's zero point shows where the world's origin lies in the view. At (-600, -200) with
    // a zoom of 2, the result is (300, 100).
    return (Point() - _rootSprite->transform.transformPoint({})) / zoom();
}

std::vector<Ref<Object>> DisplayObjectSceneG2D::objectsUnderPoint(Point screenPoint) const
{
    const std::vector<GpuObject*> objects = _rootSprite->getObjectsUnderPoint(screenPoint);
    // Each pointer becomes a `Ref`, which keeps the object alive while the caller holds the list.
    return {objects.begin(), objects.end()};
}

const Object* DisplayObjectSceneG2D::parentOf(const Object& object) const
{
    const auto* child = dynamic_cast<const GpuObject*>(&object);
    return child ? child->parent() : nullptr;
}

const Object* DisplayObjectSceneG2D::shownObjectOf(DisplayObjectRenderer& renderer) const
{
    return DisplayObjectSceneLayerG2D::gpuObjectOf(renderer);
}

} // namespace dve
