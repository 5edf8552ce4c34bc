#include "physics/shapes/CircleCollisionShape.h"

namespace dve {

void CircleCollisionShape::describe(ClassBuilder<CircleCollisionShape>& type)
{
    type.named("com.dorvik.vesk.CircleCollisionShape")
        .extends<CollisionShape>()
        .property("radius", &CircleCollisionShape::radius, &CircleCollisionShape::setRadius)
        .editorData("defaultValue", "20")
        .property("position", &CircleCollisionShape::_position, &CircleCollisionShape::setPosition);
}

Ref<RigidShape> CircleCollisionShape::makeOutline(const VeskSpatialComponent&, double inverseScale)
{
    const Point scale = shapeScale();
    return RigidShape::circle(_radius * std::sqrt(scale.x * scale.y) * inverseScale, position() * inverseScale);
}

} // namespace dve
