/*
 * Turns a radius and a centre in pixels into a circle in world units. Building the outline and
 * testing it for area use the same scaled radius and centre, so a circle that passes the test is
 * the one that gets built.
 */
#include "physics/shapes/CircleCollisionShape.h"

namespace dve {

void CircleCollisionShape::describe(ClassBuilder<CircleCollisionShape>& type)
{
    type.named("com.dorvik.vesk.CircleCollisionShape")
        .extends<CollisionShape>()
        .property("radius", &CircleCollisionShape::radius, &CircleCollisionShape::setRadius)
        .editorData("defaultValue", "20")
        .keepsPlace(&CircleCollisionShape::outlineRead)
        .property("position", &CircleCollisionShape::position, &CircleCollisionShape::setPosition)
        .keepsPlace(&CircleCollisionShape::outlineRead);
}

std::string_view CircleCollisionShape::needs() const
{
    return "A collision circle needs a finite centre, and a radius that its shapeScale leaves at 0.00001 "
           "world units or more.";
}

Ref<RigidShape> CircleCollisionShape::makeOutline(const VeskSpatialComponent*, Point scale,
                                                  double inverseScale)
{
    return RigidShape::circle(scaledRadius(scale, inverseScale), position() * inverseScale);
}

bool CircleCollisionShape::outlineHasArea(const VeskSpatialComponent*, Point scale, double inverseScale) const
{
    return RigidShape::hasArea(scaledRadius(scale, inverseScale), position() * inverseScale);
}

double CircleCollisionShape::scaledRadius(Point scale, double inverseScale) const
{
    // A radius of 20 with a scale of (4, 1) and an inverseScale of 0.1 gives 20 * 2 * 0.1 = 4. Two
    // negative scales cancel out under the root; a single one makes the result NaN.
    return _radius * std::sqrt(scale.x * scale.y) * inverseScale;
}

} // namespace dve
