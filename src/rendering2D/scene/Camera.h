#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// Works out where a scene's root has to be for a followed object, or a fixed point, to show at a chosen
/// point of the view. This base only holds the settings: it does not move, and refuses to zoom or rotate.
class Camera : public Object {
    DVE_CLASS(Camera)

public:
    /// The result of the last `update`.
    struct Proxy {
        /// Where the root goes, in the view's pixels.
        double x = 0;
        double y = 0;
        double offsetX = 0;
        double offsetY = 0;
        double scale = 1;
        double rotation = 0;
    };

    /// The lens takes the size of the main stage.
    explicit Camera(Object* viewRoot);

    /// Applies what is given and leaves the rest. The camera jumps onto a target.
    Camera& setUp(Object* target = nullptr, std::optional<Point> newOffset = {},
                  std::optional<Rectangle> newBounds = {}, std::optional<Point> newEasing = {},
                  std::optional<Point> lensSize = {});

    // These change the goal at once; the proxy eases toward it. Angles are in radians.

    virtual void zoom(double /*factor*/) { refuse("zoom"); }
    virtual void zoomFit(double /*width*/, double /*height*/) { refuse("zoomFit"); }
    virtual void rotate(double /*delta*/) { refuse("rotate"); }
    virtual void setRotation(double /*angle*/) { refuse("rotate"); }
    virtual void setZoom(double /*zoom*/) { refuse("zoom"); }
    virtual double getZoom() const { refuse("zoom"); }
    virtual double getRotation() const { refuse("rotate"); }

    /// One step of following and easing.
    virtual void update() {}

    /// Anything that has the members "x" and "y". Setting it clears the manual position, and the other way
    /// round.
    Object* target() const { return _target.get(); }
    void setTarget(Object* target);
    std::optional<Point> manualPosition() const { return _manualPosition; }
    void setManualPosition(std::optional<Point> position);

    /// Whether to zoom in as far as it takes for the view to fit into `bounds`.
    virtual bool restrictZoom() const { refuse("zoom"); }
    virtual void setRestrictZoom(bool) { refuse("zoom"); }
    virtual bool allowZoom() const { refuse("zoom"); }
    virtual void setAllowZoom(bool) { refuse("zoom"); }
    virtual bool allowRotation() const { refuse("rotate"); }
    virtual void setAllowRotation(bool) { refuse("rotate"); }

    /// The point of the world at the view's top-left corner.
    Point camPos() const { return _camPos; }
    const Proxy& camProxy() const { return _camProxy; }
    /// The point of the world that the camera looks at, which trails the target.
    Point ghostTarget() const { return *_ghostTarget; }

    /// The share of the way that one update covers.
    double zoomEasing = 0.05;
    double rotationEasing = 0.05;
    Live<Point> easing = Point{0.25, 0.05};
    /// The part of the world that the view stays inside.
    std::optional<Rectangle> bounds;
    double cameraLensWidth;
    double cameraLensHeight;
    /// The point of the view at which the ghost target shows.
    Live<Point> offset;

protected:
    static Point positionOf(Object& target);

    Weak<Object> _viewRoot;
    Weak<Object> _target;
    std::optional<Point> _manualPosition;
    Live<Point> _ghostTarget;
    Proxy _camProxy;
    Point _camPos;

private:
    [[noreturn]] void refuse(std::string_view operation) const;
};

} // namespace dve
