/*
 * Draws each body's shapes and then the joints as lines, taking every point from the body's own
 * coordinates through the world's and then through `transform`. Drawing neither clears the display
 * nor ends the line, so a caller goes through clear, draw and flush.
 */
#include "platform/rigidbody/WorldDrawer.h"

namespace dve {

namespace {

constexpr std::uint32_t jointColor = 0xFF60C0;
constexpr double anchorRadius = 2;

std::uint32_t colorOf(RigidBody::Kind kind)
{
    return kind == RigidBody::Kind::Dynamic ? 0xFFB030 : kind == RigidBody::Kind::Kinematic ? 0x30B0FF : 0x60E060;
}

} // namespace

void WorldDrawer::describe(ClassBuilder<WorldDrawer>& type)
{
    type.named("WorldDrawer")
        .property("size", &WorldDrawer::size)
        .property("display", &WorldDrawer::display)
        .field("thickness", &WorldDrawer::thickness);
}

void WorldDrawer::draw(const RigidWorld& world)
{
    for (const auto& body : world.bodies())
        if (body->debugDraw)
            for (const auto& shape : body->shapes())
                drawShape(*body, *shape);
    for (const auto& joint : world.joints())
        if (joint->body1() && joint->body2())
            drawJoint(*joint);
}

void WorldDrawer::pickPen(std::uint32_t color, bool faded)
{
    // The mask drops the bit that the shift carries into the neighbouring channel. Over the
    // background 0x333333, 0xFFB030 becomes 0x7F5818 + 0x191919 = 0x987131; two halves reach at
    // most 0xFE in a channel, so none overflows.
    const auto half = [](std::uint32_t rgb) { return (rgb >> 1) & 0x7F7F7F; };
    _display->graphics().lineStyle(thickness, faded ? half(color) + half(_background) : color);
}

void WorldDrawer::drawShape(const RigidBody& body, const RigidShape& shape)
{
    Graphics& pen = _display->graphics();
    const auto place = [&](Point local) { return transform.transformPoint(body.localToWorld(local)); };
    pickPen(colorOf(body.kind()), shape.isSensor());

    // Starting from the last point closes the outline. It also means that a shape must have at
    // least one point.
    const Point last = shape.points().back();
    if (shape.isCircle()) {
        // A spoke shows how the circle is turned.
        const Point rim = place(last + Point{shape.radius(), 0});
        // The radius is measured between transformed points, so that it follows the scale of the
        // drawing.
        pen.drawCircle(place(last), (rim - place(last)).length());
        pen.moveTo(rim);
    } else {
        pen.moveTo(place(last));
    }
    for (const Point point : shape.points())
        pen.lineTo(place(point));
}

void WorldDrawer::drawJoint(const RigidJoint& joint)
{
    Graphics& pen = _display->graphics();
    const Point from = transform.transformPoint(joint.body1()->localToWorld(joint.anchor1));
    const Point to = transform.transformPoint(joint.body2()->localToWorld(joint.anchor2));
    pickPen(jointColor, !joint.active);
    pen.drawCircle(from, anchorRadius);
    pen.drawCircle(to, anchorRadius);
    pen.moveTo(from);
    pen.lineTo(to);
}

} // namespace dve
