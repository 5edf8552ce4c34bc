/*
 * Keeps a scene's layers, its renderers and the placing of its root, and shows that root in a
 * view. Changes to position, rotation or zoom only mark the transform; updateTransform then places
 * the root once, as soon as there is a view. Each frame evaluates the tracked object, places the
 * root and lets the layers render, in that order. Conversions between scene and screen bring the
 * transform up to date themselves. Picking leads from display objects back to renderers through a
 * map that add and remove maintain, and then asks the layers that handle the mouse.
 */
#include "rendering2D/scene/BaseScene.h"

#include "engine/DVUtil.h"
#include "engine/core/loop/LoopOrder.h"
#include "engine/debug/Logger.h"
#include "engine/serialization/Serializer.h"

#include <algorithm>

namespace dve {

void BaseScene::describe(ClassBuilder<BaseScene>& type)
{
    using Self = BaseScene;
    type.named("com.dorvik.rendering2D.BaseScene")
        .extends<AnimatedComponent>()
        .implements<IScene2D>()
        .editorIgnore()
        .field("minZoom", &Self::minZoom)
        .field("maxZoom", &Self::maxZoom)
        .field("trackByOffset", &Self::trackByOffset)
        .field("trackObject", &Self::trackObject)
        .field("trackOffset", &Self::trackOffset)
        .property("sceneAlignment", &Self::sceneAlignment, &Self::setSceneAlignment)
        .property("layerCount", &Self::layerCount)
        .property("sceneView", &Self::sceneView, &Self::setSceneView)
        .editorIgnore()
        .property("sceneViewName", &Self::sceneViewName, &Self::setSceneViewName)
        .keepsPlace(&Self::_sceneViewNamePlace)
        .property("sceneViewBounds", &Self::sceneViewBounds)
        .property("trackLimitRectangle", &Self::_trackLimitRectangle, &Self::setTrackLimitRectangle)
        .property("rotation", &Self::rotation, &Self::setRotation)
        .property("position", &Self::position,
                  [](Self& scene, std::optional<Point> position) {
                      if (position)
                          scene.setPosition(*position);
                  })
        .property("zoom", &Self::zoom, &Self::setZoom)
        .property("sceneContainer", [](Self& scene) { return scene.sceneContainer(); })
        .property("layerIndex", &Self::layerIndex, &Self::setLayerIndex)
        .property("layers", &Self::layers)
        .method("getLayer", &Self::getLayer, {false})
        .method("setWorldCenter", &Self::setWorldCenter)
        .method("screenPan", &Self::screenPan)
        .method("transformWorldToScene", &Self::transformWorldToScene)
        .method("transformSceneToWorld", &Self::transformSceneToWorld)
        .method("transformSceneToScreen", &Self::transformSceneToScreen)
        .method("transformWorldToScreen", &Self::transformWorldToScreen)
        .method("transformScreenToScene", &Self::transformScreenToScene)
        .method("transformScreenToWorld", &Self::transformScreenToWorld)
        .method("updateTransform", &Self::updateTransform);
}

BaseScene::BaseScene(const SceneAlignment& alignment) : _sceneAlignment(&alignment)
{
    updatePriority = loopOrder::scenes;
    _ignoreTimeScale = true;
}

void BaseScene::setSceneAlignment(const SceneAlignment& alignment)
{
    // Compared by address, and only the address is kept, so the alignment object has to outlive
    // the scene.
    if (std::exchange(_sceneAlignment, &alignment) == &alignment)
        return;
    _transformDirty = true;
    // Looking for the view now would stack the scenes by the order in which their fields are set.
    if (_sceneView)
        updateTransform();
}

IDisplayObjectSceneLayer* BaseScene::getLayer(int index, bool create)
{
    if (index < 0)
        return nullptr;
    // The numbers are sorted, and each stands at the same place as its layer. With layers 0, 2 and
    // 5, index 3 stops at the 5, place 2, and the new layer goes in before it.
    const auto next = std::ranges::lower_bound(_layerNumbers, index);
    const auto place = next - _layerNumbers.begin();
    if (next != _layerNumbers.end() && *next == index)
        return _layers[place].get();
    if (!create)
        return nullptr;
    // Number and layer have to go in at the same place, or later lookups would return the wrong
    // layer.
    Ref<IDisplayObjectSceneLayer> layer = insertLayer(index, static_cast<int>(place));
    _layerNumbers.insert(next, index);
    return _layers.insert(_layers.begin() + place, std::move(layer))->get();
}

IUITarget* BaseScene::sceneView()
{
    // The first call that finds the named view also attaches the root to it. While the name finds
    // nothing, each call tries again.
    if (!_sceneView && !_sceneViewName.empty())
        if (IUITarget* view = findView(_sceneViewName.str()))
            setSceneView(view);
    return _sceneView.get();
}

void BaseScene::setSceneView(IUITarget* view)
{
    // The root is taken out even if the view stays the same; setLayerIndex relies on that to put
    // it back at another index.
    if (_sceneView)
        _sceneView->removeDisplayObject(shownRoot());
    _sceneView = view;
    if (!view)
        return;

    _transformDirty = true;
    if (const auto* named = dynamic_cast<const DisplayObject*>(view))
        _sceneViewName = named->name();
    // With -1 the view chooses the place; other values are passed on as the index.
    if (_layerIndex == -1)
        view->addDisplayObject(shownRoot());
    else
        view->setDisplayObjectIndex(shownRoot(), _layerIndex);
}

void BaseScene::setLayerIndex(int index)
{
    _layerIndex = index;
    if (_sceneView)
        setSceneView(_sceneView.get());
}

void BaseScene::add(DisplayObjectRenderer& renderer)
{
    const Object* object = shownObjectOf(renderer);
    if (!object)
        return Logger::warn(this, "add", "A {} has nothing that this kind of scene can show.",
                            renderer.objectClass().shortName());
    // A negative index yields no layer, so the renderer enters neither a layer nor the map.
    if (IDisplayObjectSceneLayer* layer = getLayer(renderer.layerIndex(), true)) {
        layer->add(renderer);
        _renderers[object] = &renderer;
    }
}

void BaseScene::remove(DisplayObjectRenderer& renderer)
{
    // The references dropped below may be the last ones, and the loop still needs the renderer.
    const Ref<DisplayObjectRenderer> keepAlive = &renderer;
    // The key is worked out anew, so the renderer must still show the object it was added with, or
    // its entry would stay behind.
    _renderers.erase(shownObjectOf(renderer));
    // Its `layerIndex` may already name the layer that it is bound for.
    for (const auto& layer : _layers)
        layer->remove(renderer);
}

void BaseScene::invalidate(DisplayObjectRenderer& renderer)
{
    if (auto* caching = dynamic_cast<ICachingLayer*>(getLayer(renderer.layerIndex())))
        caching->invalidate(renderer);
}

void BaseScene::invalidateRectangle(const Rectangle& area)
{
    for (const auto& layer : _layers)
        if (const auto caching = layer.as<ICachingLayer>())
            caching->invalidateRectangle(area);
}

bool BaseScene::getRenderersUnderPoint(Point screenPoint, RendererList& results, const ObjectType* mask)
{
    const Point scenePoint = transformScreenToScene(screenPoint);
    for (const auto& object : objectsUnderPoint(screenPoint)) {
        const Ref<DisplayObjectRenderer> renderer = getRendererForDisplayObject(object.get());
        if (renderer && renderer->owner() && (!mask || mask->overlaps(renderer->objectMask.get())) &&
            renderer->pointOccupied(scenePoint, mask))
            results.push_back(renderer);
    }
    for (const auto& layer : _layers)
        if (const auto handler = layer.as<ILayerMouseHandler>())
            handler->getRenderersUnderPoint(scenePoint, mask, results);
    return !results.empty();
}

DisplayObjectRenderer* BaseScene::getRendererForDisplayObject(const Object* object) const
{
    // Climbs through the parents, so that a hit on a nested object counts for the renderer that
    // shows the whole.
    for (; object; object = parentOf(*object))
        if (const auto found = _renderers.find(object); found != _renderers.end())
            return found->second.get();
    return nullptr;
}

void BaseScene::setWorldCenter(Point worldPoint)
{
    // Asking also looks for the view by name, so this throws only if that fails as well.
    if (!sceneView())
        throw Error("sceneView not yet set. can't center the world.");
    setPosition(transformWorldToScreen(worldPoint));
}

void BaseScene::screenPan(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    // Screen pixels are turned into scene units: at zoom 2, a pan by 10 takes 5 off the position.
    _rootPosition -= Point{dx / _zoom, dy / _zoom};
    _transformDirty = true;
}

void BaseScene::setRotation(double radians)
{
    // The mark is only ever added to here. An unchanged value must not wipe out one left by an
    // earlier change that has not been placed yet.
    _transformDirty |= std::exchange(_rootRotation, radians) != radians;
}

void BaseScene::setPosition(Point position)
{
    _transformDirty |= std::exchange(_rootPosition, position) != position;
}

void BaseScene::setZoom(double zoom)
{
    // Limited before it is compared: at a maxZoom of 5 that is already reached, asking for 8 marks
    // nothing.
    zoom = DVUtil::clamp(zoom, minZoom, maxZoom);
    _transformDirty |= std::exchange(_zoom, zoom) != zoom;
}

std::optional<Rectangle> BaseScene::sceneViewBounds()
{
    const Ref<IUITarget> view = sceneView();
    if (!view)
        return std::nullopt;
    // The tracked object can move the root, so it is evaluated before the root is placed, and the
    // origin is read last.
    evaluateTrackedObject();
    updateTransform();
    const Point origin = viewOrigin(*view);
    // At zoom 2, a view of 800 by 600 covers 400 by 300 units of the scene.
    return Rectangle{origin.x, origin.y, view->width() / _zoom, view->height() / _zoom};
}

std::optional<Rectangle> BaseScene::trackLimitRectangle() const
{
    if (!_trackLimitRectangle)
        return std::nullopt;
    return **_trackLimitRectangle;
}

Point BaseScene::transformSceneToScreen(Point point)
{
    updateTransform();
    return rootToScreen(point);
}

Point BaseScene::transformScreenToScene(Point point)
{
    updateTransform();
    return screenToRoot(point);
}

void BaseScene::onFrame(double)
{
    if (!sceneView())
        return Logger::warn(this, "onFrame", "sceneView is null, so we aren't rendering.");
    evaluateTrackedObject();
    updateTransform();
    for (const auto& layer : _layers)
        layer->onRender();
}

void BaseScene::updateTransform()
{
    // The view is tested before the mark is cleared. Without a view the mark stays, and the root
    // is placed once one turns up. Attaching a view sets the mark as well, in time for the same
    // call.
    const IUITarget* view = sceneView();
    if (view && std::exchange(_transformDirty, false))
        placeRoot(*view);
}

// A name that matches no view is reported only if the place it was read from is known, and not if
// a view has already been set directly.
void BaseScene::onAdd()
{
    AnimatedComponent::onAdd();
    // The views of a level's files are made before its groups are built. The view is only looked for here:
    // attaching to it now would stack the scenes by the order in which they are added.
    if (_sceneViewNamePlace && !_sceneView && !_sceneViewName.empty() && !findView(_sceneViewName.str()))
        Serializer::instance().reportFault(
            _sceneViewNamePlace,
            fmt::format("the scene {} shows nothing: no scene view is named {}", name(), _sceneViewName));
    _transformDirty = true;
    updateTransform();
}

void BaseScene::onRemove()
{
    AnimatedComponent::onRemove();
    if (_sceneView)
        _sceneView->removeDisplayObject(shownRoot());
}

} // namespace dve
