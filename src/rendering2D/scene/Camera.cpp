/*
 * Holds the settings of a camera and the rule that it follows either an object or a fixed point,
 * while movement, zoom and rotation are left to derived classes. Setting one goal drops the other,
 * so the two do not compete. Operations that this base cannot perform end in an exception instead
 * of a default value.
 */
#include "rendering2D/scene/Camera.h"

#include "engine/DVE.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

Ref<DynamicObject> proxyRecord(const Camera& camera)
{
    // The reader gets a copy of the numbers, so writing to the record does not move the camera.
    const Camera::Proxy& proxy = camera.camProxy();
    return DynamicObject::of({{"x", proxy.x},
                              {"y", proxy.y},
                              {"offsetX", proxy.offsetX},
                              {"offsetY", proxy.offsetY},
                              {"scale", proxy.scale},
                              {"rotation", proxy.rotation}});
}

} // namespace

void Camera::describe(ClassBuilder<Camera>& type)
{
    type.named("com.dorvik.rendering2D.Camera")
        .field("zoomEasing", &Camera::zoomEasing)
        .field("rotationEasing", &Camera::rotationEasing)
        .field("bounds", &Camera::bounds)
        .field("cameraLensWidth", &Camera::cameraLensWidth)
        .field("cameraLensHeight", &Camera::cameraLensHeight)
        .field("offset", &Camera::offset)
        .field("easing", &Camera::easing)
        .property("target", &Camera::target, &Camera::setTarget)
        .property("camPos", &Camera::camPos)
        .property("manualPosition", &Camera::manualPosition, &Camera::setManualPosition)
        .property("restrictZoom", &Camera::restrictZoom, &Camera::setRestrictZoom)
        .property("allowZoom", &Camera::allowZoom, &Camera::setAllowZoom)
        .property("allowRotation", &Camera::allowRotation, &Camera::setAllowRotation)
        .property("camProxy", &proxyRecord)
        .property("ghostTarget", &Camera::_ghostTarget)
        .method("zoom", &Camera::zoom)
        .method("zoomFit", &Camera::zoomFit)
        .method("rotate", &Camera::rotate)
        .method("setRotation", &Camera::setRotation)
        .method("setZoom", &Camera::setZoom)
        .method("getZoom", &Camera::getZoom)
        .method("getRotation", &Camera::getRotation)
        .method("update", &Camera::update);
}

Camera::Camera(Object* viewRoot)
    : cameraLensWidth(DVE::mainStage().stageWidth()), cameraLensHeight(DVE::mainStage().stageHeight()),
      _viewRoot(viewRoot)
{
}

Camera& Camera::setUp(Object* target, std::optional<Point> newOffset, std::optional<Rectangle> newBounds,
                      std::optional<Point> newEasing, std::optional<Point> lensSize)
{
    // The ghost target is put on the target's own position, so that following starts there instead
    // of easing across from an old point. A null target keeps the present goal.
    if (target) {
        setTarget(target);
        *_ghostTarget = positionOf(*target);
    }
    if (newOffset)
        offset = *newOffset;
    if (newBounds)
        bounds = newBounds;
    if (newEasing)
        easing = *newEasing;
    if (lensSize) {
        cameraLensWidth = lensSize->x;
        cameraLensHeight = lensSize->y;
    }
    return *this;
}

void Camera::setTarget(Object* target)
{
    // Null is accepted and leaves the camera with neither an object nor a fixed point, since the
    // manual position is cleared in either case.
    _target = target;
    _manualPosition.reset();
}

void Camera::setManualPosition(std::optional<Point> position)
{
    _manualPosition = position;
    _target = nullptr;
}

Point Camera::positionOf(Object& target)
{
    static const Name x("x");
    static const Name y("y");
    return {target.getMember(x).toNumber(), target.getMember(y).toNumber()};
}

void Camera::refuse(std::string_view operation) const
{
    // Throwing on every path is what lets the getters in the header call this without returning a
    // value.
    throw Error(fmt::format("Warning: {} cannot {}.", toString(), operation));
}

} // namespace dve
