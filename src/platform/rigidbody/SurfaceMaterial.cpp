/*
 * Makes the values of a material known to reflection as fields, since they are public members
 * without accessors.
 */
#include "platform/rigidbody/SurfaceMaterial.h"

namespace dve {

void SurfaceMaterial::describe(ClassBuilder<SurfaceMaterial>& type)
{
    type.named("SurfaceMaterial")
        .field("elasticity", &SurfaceMaterial::elasticity)
        .field("dynamicFriction", &SurfaceMaterial::dynamicFriction)
        .field("staticFriction", &SurfaceMaterial::staticFriction)
        .field("density", &SurfaceMaterial::density)
        .field("rollingFriction", &SurfaceMaterial::rollingFriction);
}

} // namespace dve
