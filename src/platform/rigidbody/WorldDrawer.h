#pragma once

#include "platform/display/Sprite.h"
#include "platform/rigidbody/RigidWorld.h"

namespace dve {

/// Draws the outlines of a world's bodies and joints into a display object, for debugging.
class WorldDrawer final : public Object {
    DVE_CLASS(WorldDrawer)

public:
    /// The background is not painted: it is the colour into which sensors and inactive joints fade.
    explicit WorldDrawer(Point size, std::uint32_t background = 0x333333) : _size(size), _background(background) {}

    /// The area that the drawing is meant for. What lies outside is drawn too, as a scene may scroll there.
    Point size() const { return _size; }
    Sprite& display() const { return *_display; }

    void clear() { _display->graphics().clear(); }
    void draw(const RigidWorld& world);
    /// Ends a drawing.
    void flush() { _display->graphics().endLine(); }

    double thickness = 1;
    /// From world units to those of the display object.
    Matrix transform;

private:
    void pickPen(std::uint32_t color, bool faded);
    void drawShape(const RigidBody& body, const RigidShape& shape);
    void drawJoint(const RigidJoint& joint);

    Point _size;
    std::uint32_t _background;
    Ref<Sprite> _display = makeRef<Sprite>();
};

} // namespace dve
