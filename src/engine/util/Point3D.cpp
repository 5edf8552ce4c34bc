/*
 * Describes the point to the reflection system: its class name, a constructor and the three
 * coordinates as fields.
 */
#include "engine/util/Point3D.h"

namespace dve {

void Point3D::describe(ClassBuilder<Point3D>& type)
{
    type.named("com.orvane.geom.Point3D")
        .constructor([](double x, double y, double z) { return makeRef<Point3D>(x, y, z); }, {0, 0, 0})
        .field("x", &Point3D::x)
        .field("y", &Point3D::y)
        .field("z", &Point3D::z);
}

} // namespace dve
