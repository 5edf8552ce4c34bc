/*
 * Turns a followed target, zoom and rotation into the place that the scene's root must take.
 * `update` eases the proxy toward the goals, moves the ghost target, and puts the root where the
 * ghost target appears at `offset`. It then checks the view's box against `bounds` and places the
 * root anew if the box sticks out. The result is left in `_camProxy`, which `pointFromLocal`
 * inverts.
 */
#include "gpu2D/scene/CameraG2D.h"

#include "platform/display/Sprite.h"

namespace dve {

namespace {

bool encloses(const Rectangle& outer, const Rectangle& inner)
{
    return inner.left() >= outer.left() && inner.top() >= outer.top() && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// Where the box's corner goes for the box to lie inside; one that is too large keeps to the left and top
/// edges.
Point cornerInside(const Rectangle& bounds, const Rectangle& box)
{
    return {std::max(std::min(box.x, bounds.right() - box.width), bounds.left()),
            std::max(std::min(box.y, bounds.bottom() - box.height), bounds.top())};
}

/// The same for the debug drawing, in which a box that is too large keeps to the edge that it crosses first.
Point cornerAtCrossedEdge(const Rectangle& bounds, const Rectangle& box)
{
    // With bounds from 0 to 1000 and a box 1200 wide at 50, the left edge is not crossed, so
    // min(50, -200) gives -200 and the box ends at the right edge. `cornerInside` gives 0 here.
    return {box.x <= bounds.left() ? bounds.left() : std::min(box.x, bounds.right() - box.width),
            box.y <= bounds.top() ? bounds.top() : std::min(box.y, bounds.bottom() - box.height)};
}

void drawDot(Graphics& graphics, Point center, std::uint32_t color)
{
    graphics.lineStyle(20, color);
    graphics.drawCircle(center, 10);
}

void fillTurnedView(Graphics& graphics, Point corner, Point size, double rotation, std::uint32_t color,
                    double alpha)
{
    graphics.beginFill(color, alpha);
    graphics.moveTo(corner);
    for (const Point step : {Point{size.x, 0}, size, Point{0, size.y}, Point()})
        graphics.lineTo(corner + DVUtil::rotatePoint(step, rotation));
    graphics.endFill();
}

} // namespace

void CameraG2D::describe(ClassBuilder<CameraG2D>& type)
{
    type.named("com.dorvik.gpu2D.CameraG2D")
        .extends<Camera>()
        .method("resetAABBData", &CameraG2D::resetAABBData)
        .method("renderDebug", &CameraG2D::renderDebug)
        .method("pointFromLocal", &CameraG2D::pointFromLocal)
        .method("pointToLocal", &CameraG2D::pointToLocal);
}

CameraG2D::CameraG2D(GpuContainer* viewRoot) : Camera(viewRoot), _aabbData(viewBoxAt({}))
{
    easing = Point{1, 1};
}

void CameraG2D::zoomFit(double width, double height)
{
    setZoom(1 / std::min(width / cameraLensWidth, height / cameraLensHeight));
}

void CameraG2D::setZoom(double zoom)
{
    if (!_allowZoom)
        throw Error(toString() + " is not allowed to zoom. please set allowZoom to true.");
    _zoom = zoom;
}

void CameraG2D::setRotation(double angle)
{
    if (!_allowRotation)
        throw Error(toString() + " is not allowed to rotate. please set allowRotation to true.");
    _rotation = angle;
}

void CameraG2D::setAllowZoom(bool allow)
{
    _allowZoom = allow;
    // The goal and the proxy are both set, because `update` would otherwise ease from the old
    // scale over several calls.
    if (!allow)
        _zoom = _camProxy.scale = 1;
}

void CameraG2D::setAllowRotation(bool allow)
{
    _allowRotation = allow;
    if (!allow)
        _rotation = _camProxy.rotation = 0;
}

void CameraG2D::update()
{
    // Rotation and scale come first, because `lookAt` and the view box are worked out from them.
    _camProxy.rotation += (_rotation - _camProxy.rotation) * rotationEasing;
    _camProxy.scale += (_zoom - _camProxy.scale) * zoomEasing;
    follow();
    lookAt(*_ghostTarget);
    resetAABBData();
    if (bounds && _restrictZoom && _allowZoom)
        fitZoomToBounds();

    Rectangle& box = _aabbData.rect;
    // The box was made at the ghost target, which belongs at `offset`, so it steps back by that
    // much. Unrotated at scale 1, target (1000, 500) and offset (400, 300) give the corner (600,
    // 200). With an 800 by 600 lens and bounds from 0 to 1200 by 900, x is clamped to 400, and the
    // root goes to (-400, -200).
    box = box.translated(-worldOffset());
    // Only the proxy is held back, so that the camera goes on from where the target has led it.
    if (bounds && !encloses(*bounds, box))
        lookAt(cornerInside(*bounds, box) - Point{_aabbData.offsetX, _aabbData.offsetY} + worldOffset());
    _camPos = pointFromLocal({});
}

void CameraG2D::follow()
{
    // A live target wins over the manual position, and with neither the ghost target stays. At an
    // easing of 0.25 and a distance of 100, the steps are 25, then 18.75.
    if (const auto followed = _target.lock()) {
        const Point distance = positionOf(*followed) - *_ghostTarget;
        *_ghostTarget += {distance.x * easing->x, distance.y * easing->y};
    } else if (_manualPosition) {
        *_ghostTarget = *_manualPosition;
    }
}

void CameraG2D::lookAt(Point worldPoint)
{
    // Solves for the root position: unrotated at scale 2, the world point (100, 50) and the offset
    // (400, 300) give (200, 200).
    const Point root = *offset - DVUtil::rotatePoint(worldPoint, -_camProxy.rotation) * _camProxy.scale;
    _camProxy.x = root.x;
    _camProxy.y = root.y;
    _camProxy.offsetX = offset->x;
    _camProxy.offsetY = offset->y;
}

void CameraG2D::fitZoomToBounds()
{
    const Rectangle& box = _aabbData.rect;
    // A box 1600 wide in bounds 800 wide doubles the scale, which halves the width shown. The goal
    // takes the same value, or the next easing would pull the scale back. Height counts only if
    // the width fits.
    if (box.width > bounds->width)
        _zoom = _camProxy.scale *= box.width / bounds->width;
    else if (box.height > bounds->height)
        _zoom = _camProxy.scale *= box.height / bounds->height;
}

void CameraG2D::resetAABBData()
{
    _aabbData = viewBoxAt(*_ghostTarget);
}

DVUtil::AABBData CameraG2D::viewBoxAt(Point corner) const
{
    return DVUtil::createAABBData(corner.x, corner.y, viewSize().x, viewSize().y, -_camProxy.rotation);
}

Point CameraG2D::pointFromLocal(Point point) const
{
    return DVUtil::rotatePoint((point - Point{_camProxy.x, _camProxy.y}) / _camProxy.scale,
                               _camProxy.rotation);
}

Point CameraG2D::pointToLocal(Point point) const
{
    const auto root = _viewRoot.lock().as<GpuObject>();
    return root ? root->localToGlobal(point) : point;
}

void CameraG2D::renderDebug(Sprite& sprite) const
{
    constexpr std::uint32_t red = 0xFF0000;
    constexpr std::uint32_t yellow = 0xFFFF00;
    constexpr std::uint32_t cyan = 0x00F0FF;
    constexpr std::uint32_t black = 0x000000;
    constexpr std::uint32_t white = 0xFFFFFF;

    Graphics& graphics = sprite.graphics();
    graphics.clear();
    if (bounds) {
        graphics.lineStyle(1, red);
        graphics.drawRect(*bounds);
    }
    if (const auto followed = _target.lock())
        drawDot(graphics, positionOf(*followed), red);
    drawDot(graphics, *_ghostTarget, red);

    // Worked out afresh from the ghost target, so it shows the view as it would be without
    // clamping.
    const auto [offsetX, offsetY, box] = viewBoxAt(*_ghostTarget - worldOffset());
    const Point toViewCorner{-offsetX, -offsetY};
    graphics.lineStyle(1, yellow);
    graphics.drawRect(box);
    graphics.lineStyle(1, cyan);
    fillTurnedView(graphics, box.topLeft() + toViewCorner, viewSize(), _camProxy.rotation, black, 0.2);
    if (!bounds || encloses(*bounds, box))
        return;

    const Point corner = cornerAtCrossedEdge(*bounds, box);
    graphics.lineStyle(1, white, 0.5);
    graphics.drawRect({corner.x, corner.y, box.width, box.height});
    fillTurnedView(graphics, corner + toViewCorner, viewSize(), _camProxy.rotation, white, 0.1);
    for (const Point dot : {corner, corner + toViewCorner, corner + toViewCorner + worldOffset()})
        drawDot(graphics, dot, white);
}

} // namespace dve
