/*
 * Keeps a display object in step with its entity and its scene. In each frame onFrame pulls the
 * referenced properties through the ordinary setters, which raise dirty flags, and then rebuilds
 * the matrix if the transform is dirty. Layer and z-index have flags of their own, because they
 * concern the scene and not the matrix. Membership of the scene is tracked by _inScene, so
 * addToScene and removeFromScene can be called repeatedly; whatever replaces the scene or the
 * object first leaves the scene and then joins again.
 */
#include "rendering2D/renderers/DisplayObjectRenderer.h"

#include "engine/DVE.h"
#include "engine/DVUtil.h"
#include "engine/debug/Logger.h"
#include "foundation/Lists.h"
#include "foundation/Strings.h"
#include "platform/display/DisplayObjectContainer.h"
#include "rendering2D/WholePixels.h"

namespace dve {

namespace {

// In lower case, because setBlendMode lowers a name before looking it up here.
constexpr std::array<std::string_view, 16> blendModes{
    "add",     "alpha",    "darken", "difference", "erase",  "hardlight", "invert", "layer",
    "lighten", "multiply", "normal", "overlay",    "screen", "shader",    "none",   "subtract"};

// Gives nothing both for an unset reference and for a value that is no point; in either case
// pullTransform leaves the present setting alone.
std::optional<Point> pointAt(IEntity& entity, const Ref<PropertyReference>& reference)
{
    return reference ? entity.getProperty(reference).asPoint() : std::nullopt;
}

// Unlike pointAt, this does not keep the old setting: a referenced alpha that is no number becomes
// 0, which hides the object.
double numberOrZero(const Value& value)
{
    return value.isNumber() ? value.number() : 0;
}

} // namespace

void DisplayObjectRenderer::describe(ClassBuilder<DisplayObjectRenderer>& type)
{
    using Self = DisplayObjectRenderer;
    type.named("com.dorvik.rendering2D.DisplayObjectRenderer")
        .extends<AnimatedComponent>()
        .field("renderKey", &Self::renderKey)
        .field("positionProperty", &Self::positionProperty)
        .field("snapToNearestPixels", &Self::snapToNearestPixels)
        .field("scaleProperty", &Self::scaleProperty)
        .field("sizeProperty", &Self::sizeProperty)
        .field("rotationProperty", &Self::rotationProperty)
        .field("alphaProperty", &Self::alphaProperty)
        .field("blendModeProperty", &Self::blendModeProperty)
        .field("layerIndexProperty", &Self::layerIndexProperty)
        .field("zIndexProperty", &Self::zIndexProperty)
        .field("registrationPointProperty", &Self::registrationPointProperty)
        .field("objectMask", &Self::objectMask)
        .property("layerIndex", &Self::layerIndex, &Self::setLayerIndex)
        .property("zIndex", &Self::zIndex, &Self::setZIndex)
        .property("rendererOrder", &Self::rendererOrder, &Self::setRendererOrder)
        .property("registrationPoint", &Self::registrationPoint, &Self::setRegistrationPoint)
        .property("scale", &Self::scale, &Self::setScale)
        .property("combinedScale", &Self::combinedScale)
        .property("size", &Self::size, &Self::setSize)
        .property("rotation", &Self::rotation, &Self::setRotation)
        .property("alpha", &Self::alpha, &Self::setAlpha)
        .property("blendMode", &Self::blendMode, &Self::setBlendMode)
        .property("positionOffset", &Self::positionOffset, &Self::setPositionOffset)
        .property("position", &Self::position, &Self::setPosition)
        .property("x", &Self::x, &Self::setX)
        .editorIgnore()
        .editorData("inspectable", "true")
        .property("y", &Self::y, &Self::setY)
        .editorIgnore()
        .editorData("inspectable", "true")
        .property("worldPosition", &Self::worldPosition, &Self::setWorldPosition)
        .editorIgnore()
        .property("sceneBounds", &Self::sceneBounds)
        .editorIgnore()
        .editorData("inspectable", "true")
        .property("localBounds", &Self::localBounds)
        .editorIgnore()
        .property("scene", &Self::scene, &Self::setScene)
        .editorData("referenceType", "componentReference")
        .property("displayObject", &Self::displayObject, &Self::setDisplayObject)
        .editorIgnore()
        .property("renderPosition", &Self::renderPosition)
        .editorIgnore()
        .property("rotationOffset", &Self::rotationOffset, &Self::setRotationOffset)
        .property("transformationMatrix", &Self::transformationMatrix)
        .method("transformWorldToObject", &Self::transformWorldToObject)
        .method("transformObjectToWorld", &Self::transformObjectToWorld)
        .method("pointOccupied", &Self::pointOccupied, {nullptr})
        .method("updateTransform", &Self::updateTransform, {false});
}

DisplayObjectRenderer::DisplayObjectRenderer() : _scene(DVE::scene())
{
}

void DisplayObjectRenderer::setRegistrationPoint(Point pivot)
{
    // The pivot is held in whole pixels even when snapToNearestPixels is off.
    change(_registrationPoint, wholePixels(pivot), _transformDirty);
}

void DisplayObjectRenderer::setRotationOffset(double degrees)
{
    change(_rotationOffset, DVUtil::unwrapDegrees(degrees), _transformDirty);
}

void DisplayObjectRenderer::setBlendMode(Name mode)
{
    if (mode == _blendMode)
        return;
    const std::string lowerCase = toLowerCase(mode.str());
    // The mode counts as part of the transform because applyTransform is what writes it to the
    // display object. An unknown name is logged, and the present mode stays.
    if (containsItem(blendModes, lowerCase))
        change(_blendMode, lowerCase, _transformDirty);
    else
        Logger::warn(this, "set blendMode",
                     "Could not set the blend mode to '{}', because it is not a valid BlendMode", lowerCase);
}

void DisplayObjectRenderer::setPosition(Point position)
{
    setX(position.x);
    setY(position.y);
}

double DisplayObjectRenderer::snapped(double coordinate) const
{
    return snapToNearestPixels ? wholePixels(coordinate) : coordinate;
}

void DisplayObjectRenderer::setWorldPosition(Point position)
{
    // Converted before anything changes: without a scene this throws, and the renderer is left as
    // it was.
    const Point inScene = requireScene().transformWorldToScene(position);
    removeFromScene();
    setPosition(inScene);
    // Applied before joining again, so that the scene receives the object already at its new
    // place.
    updateTransform();
    addToScene();
}

IScene2D& DisplayObjectRenderer::requireScene() const
{
    if (!_scene)
        throw Error("Not attached to a scene, so cannot transform from world space.");
    return *scene();
}

std::optional<Point> DisplayObjectRenderer::renderPosition() const
{
    if (!_displayObject)
        return std::nullopt;
    return Point{_displayObject->x(), _displayObject->y()};
}

std::optional<Rectangle> DisplayObjectRenderer::sceneBounds() const
{
    if (!_displayObject)
        return std::nullopt;
    // Null without a scene, and also when the scene's container is not a display object; the
    // bounds are then measured against the main class.
    const auto* root = _scene ? dynamic_cast<const DisplayObject*>(_scene->sceneContainer()) : nullptr;
    return _displayObject->getBounds(root ? root : DVE::mainClass());
}

Rectangle DisplayObjectRenderer::localBounds() const
{
    // Measured in the object's own space, so its present scale does not count. combinedScale
    // relies on this: otherwise each update would fit the size to an already scaled picture.
    if (_displayObject)
        return _displayObject->getBounds(_displayObject.get());
    const Point size = _size.value_or(Point());
    return {_position.x, _position.y, size.x, size.y};
}

bool DisplayObjectRenderer::pointOccupied(Point worldPoint, const ObjectType*)
{
    if (!_displayObject || !_scene)
        return false;
    // Only a warning; the test still runs and its result is returned.
    if (!_displayObject->stage())
        Logger::warn(this, "pointOccupied",
                     "DisplayObject is not on stage, so hitTestPoint will probably not work right.");
    return _displayObject->hitTestPoint(_scene->transformWorldToScreen(worldPoint));
}

void DisplayObjectRenderer::setScene(IScene2D* scene)
{
    // Must come before the assignment, because removeFromScene speaks to whatever _scene holds;
    // the old scene would otherwise keep this renderer.
    removeFromScene();
    _scene = scene;
    addToScene();
}

void DisplayObjectRenderer::setDisplayObject(Ref<DisplayObject> object)
{
    removeFromScene();
    _displayObject = std::move(object);
    // The new object has not been given the matrix, alpha or blend mode yet; the next update
    // writes them.
    _transformDirty = true;
    nameDisplayObject();
    addToScene();
}

void DisplayObjectRenderer::nameDisplayObject()
{
    // An owner "Hero" with a renderer "body" gives "Hero.body". If either name is empty, the
    // object keeps the name it has.
    if (_displayObject && owner() && !owner()->name().empty() && !name().empty())
        _displayObject->setName(fmt::format("{}.{}", owner()->name(), name()));
}

void DisplayObjectRenderer::onAdd()
{
    AnimatedComponent::onAdd();
    nameDisplayObject();
    addToScene();
    // Pulls the properties at once, so that the object need not wait for a frame to reach its
    // place.
    updateTransform(true);
}

void DisplayObjectRenderer::onRemove()
{
    removeFromScene();
    // Added again, the renderer joins its scene at the first pull that finds it with an object.
    _layerIndexDirty = true;
    cleanUpPropertyReferences();
    AnimatedComponent::onRemove();
}

void DisplayObjectRenderer::onAbandon()
{
    AnimatedComponent::onAbandon();
    // Leaving the scene a second time is harmless here, as removeFromScene acts only while
    // _inScene is set.
    onRemove();
}

void DisplayObjectRenderer::addToScene()
{
    // A negative layer index keeps the renderer out of the scene, even when it has an object to
    // show.
    if (!_scene || !hasShownObject() || _inScene || _layerIndex < 0)
        return;
    _scene->add(*this);
    _inScene = true;
    // Joining takes in the present layer and z-index, so earlier changes need no further handling.
    _layerIndexDirty = _zIndexDirty = false;
}

void DisplayObjectRenderer::removeFromScene()
{
    // The flag falls before the scene is called, so a nested or repeated call does nothing.
    if (std::exchange(_inScene, false) && _scene)
        _scene->remove(*this);
}

void DisplayObjectRenderer::cleanUpPropertyReferences()
{
    // In the editor the references are kept when the component is removed.
    if (DVE::IN_EDITOR)
        return;
    for (const auto& reference :
         {positionProperty, scaleProperty, sizeProperty, rotationProperty, alphaProperty, blendModeProperty,
          layerIndexProperty, zIndexProperty, registrationPointProperty})
        if (reference)
            reference->destroy();
}

void DisplayObjectRenderer::onFrame(double)
{
    if (!hasShownObject())
        return;
    updateProperties();
    // Tested after the pull, so that a property changed in this frame is shown in this frame.
    if (_transformDirty)
        updateTransform();
}

void DisplayObjectRenderer::updateProperties()
{
    const Ref<IEntity> entity = owner();
    if (!entity)
        return;
    pullDrawOrder(*entity);
    pullTransform(*entity);
    // Changing layers means leaving the scene and joining again. Without a scene the flag stays
    // raised, and the move is made once there is one.
    if (_layerIndexDirty && _scene) {
        removeFromScene();
        addToScene();
        // addToScene clears the flag only if it joins. With a negative layer it returns early, and
        // the flag would otherwise bring the renderer back here in every frame.
        _layerIndexDirty = false;
    }
}

void DisplayObjectRenderer::pullDrawOrder(IEntity& entity)
{
    // The present value goes along as the fallback for the lookup.
    if (zIndexProperty)
        setZIndex(entity.getProperty(zIndexProperty, _zIndex).toInt32());
    if (layerIndexProperty)
        setLayerIndex(entity.getProperty(layerIndexProperty, _layerIndex).toInt32());
    // A new z-index only marks the layer as dirty, without leaving the scene. The flag waits until
    // there is a scene and a layer that is not negative.
    if (_zIndexDirty && _scene && _layerIndex >= 0) {
        _scene->getLayer(_layerIndex, true)->markDirty();
        _zIndexDirty = false;
    }
}

void DisplayObjectRenderer::pullTransform(IEntity& entity)
{
    // The property holds a world position, while _position is in scene space; without a scene the
    // value is taken as it is.
    if (const auto position = pointAt(entity, positionProperty))
        setPosition(_scene ? _scene->transformWorldToScene(*position) : *position);
    if (const auto scale = pointAt(entity, scaleProperty))
        setScale(*scale);
    if (const auto size = pointAt(entity, sizeProperty))
        setSize(size);
    if (rotationProperty)
        setRotation(numberOrZero(entity.getProperty(rotationProperty)));
    if (alphaProperty)
        setAlpha(numberOrZero(entity.getProperty(alphaProperty)));
    if (blendModeProperty)
        if (const Value mode = entity.getProperty(blendModeProperty); mode.isText())
            setBlendMode(mode.toName());
    if (const auto pivot = pointAt(entity, registrationPointProperty))
        setRegistrationPoint(*pivot);
}

void DisplayObjectRenderer::updateTransform(bool pullProperties)
{
    if (!hasShownObject())
        return;
    if (pullProperties)
        updateProperties();
    // Computed after the pull, which may have changed any of its inputs. The dirty flag is cleared
    // last, because the pull may have raised it and this matrix already covers that change.
    _transformMatrix = computeTransform();
    applyTransform();
    _transformDirty = false;
}

Matrix DisplayObjectRenderer::computeTransform() const
{
    // The pivot is scaled like the picture, so that it lands on the position. At scale 2, with
    // pivot (10, 0) and position (100, 50) and no rotation, the point (10, 0) goes to (20, 0),
    // then to (0, 0), and ends at (100, 50).
    const Point scale = combinedScale();
    return Matrix{.a = scale.x, .d = scale.y}.then(
        placement({_registrationPoint.x * scale.x, _registrationPoint.y * scale.y}));
}

Matrix DisplayObjectRenderer::placement(Point pivot) const
{
    const Point position = _position + _positionOffset;
    // The pivot is moved to the origin before the rotation, so the object turns about it and not
    // about its own corner. The pivot must already be in scaled units.
    return Matrix{.tx = -pivot.x, .ty = -pivot.y}
        .rotate(DVUtil::getRadiansFromDegrees(_rotation + _rotationOffset))
        .translate(position.x, position.y);
}

Point DisplayObjectRenderer::combinedScale() const
{
    return hasShownObject() ? scaleToFit(localBounds().size()) : _scale;
}

Point DisplayObjectRenderer::scaleToFit(Point pictureSize) const
{
    // A size with neither side above zero counts as no size.
    if (!_size || !(_size->x > 0 || _size->y > 0))
        return _scale;
    // A picture of 50 by 20 with size 100 by 40 and scale 1.5 by 1 gives 1.5 * 100 / 50 = 3 and 1
    // * 40 / 20 = 2. An empty side of the picture keeps the plain scale instead of dividing by
    // zero.
    return {pictureSize.x > 0 ? _scale.x * _size->x / pictureSize.x : _scale.x,
            pictureSize.y > 0 ? _scale.y * _size->y / pictureSize.y : _scale.y};
}

void DisplayObjectRenderer::applyTransform()
{
    _displayObject->setMatrix(_transformMatrix);
    _displayObject->setAlpha(_alpha);
    _displayObject->setBlendMode(_blendMode);
    // This also reveals the sprite that BitmapRenderer creates hidden, and at zero alpha it takes
    // the object out of drawing altogether.
    _displayObject->setVisible(_alpha > 0);
}

} // namespace dve
