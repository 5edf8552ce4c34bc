#pragma once

#include "engine/DVUtil.h"
#include "platform/gpu/tree/GpuContainer.h"
#include "rendering2D/scene/Camera.h"

namespace dve {

class Sprite;

/// The camera of the GPU scene. It follows without lag unless its `easing` is changed, and zooms and rotates
/// only once that has been allowed.
class CameraG2D : public Camera {
    DVE_CLASS(CameraG2D)

public:
    explicit CameraG2D(GpuContainer* viewRoot);

    void zoom(double factor) override { setZoom(_zoom * factor); }
    void zoomFit(double width, double height) override;
    void rotate(double delta) override { setRotation(_rotation + delta); }
    void setRotation(double angle) override;
    void setZoom(double zoom) override;
    double getZoom() const override { return _zoom; }
    double getRotation() const override { return _rotation; }

    /// It has no effect while zooming is not allowed.
    bool restrictZoom() const override { return _restrictZoom; }
    void setRestrictZoom(bool restricted) override { _restrictZoom = restricted; }
    /// Forbidding either also undoes it at once.
    bool allowZoom() const override { return _allowZoom; }
    void setAllowZoom(bool allow) override;
    bool allowRotation() const override { return _allowRotation; }
    void setAllowRotation(bool allow) override;

    void update() override;
    /// Puts the view box at the ghost target, with the present scale and rotation.
    void resetAABBData();

    /// From the view to the world.
    Point pointFromLocal(Point point) const;
    /// From the root's space to the kit's stage.
    Point pointToLocal(Point point) const;

    /// Draws the bounds, the target and the view, before and after it is clamped, in coordinates of the
    /// world.
    void renderDebug(Sprite& sprite) const;

private:
    void follow();
    void lookAt(Point worldPoint);
    void fitZoomToBounds();
    Point viewSize() const { return Point{cameraLensWidth, cameraLensHeight} / _camProxy.scale; }
    /// `offset`, as a step through the world.
    Point worldOffset() const { return DVUtil::rotatePoint(*offset / _camProxy.scale, _camProxy.rotation); }
    DVUtil::AABBData viewBoxAt(Point corner) const;

    // While zoom or rotation is not allowed its values are neutral, so the arithmetic has no cases for that.
    double _zoom = 1;
    double _rotation = 0;
    bool _restrictZoom = false;
    bool _allowZoom = false;
    bool _allowRotation = false;
    /// The bounds of the part of the world that the view shows.
    DVUtil::AABBData _aabbData;
};

} // namespace dve
