#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// What a shape is made of.
///
/// Of two shapes that touch, the higher elasticity counts, and the geometric mean of each friction.
class SurfaceMaterial final : public Object {
    DVE_CLASS(SurfaceMaterial)

public:
    /// Density is the mass of this area, so that a body the size of a small sprite weighs about 1.
    static constexpr double densityArea = 1000;

    explicit SurfaceMaterial(double elasticity = 0, double dynamicFriction = 0.7, double staticFriction = 0.9,
                             double density = 1, double rollingFriction = 0.01)
        : elasticity(elasticity), dynamicFriction(dynamicFriction), staticFriction(staticFriction),
          density(density), rollingFriction(rollingFriction)
    {
    }

    static Ref<SurfaceMaterial> glass() { return makeRef<SurfaceMaterial>(0.5, 0.4, 0.9, 2.5, 0.002); }
    static Ref<SurfaceMaterial> ice() { return makeRef<SurfaceMaterial>(0.1, 0.03, 0.1, 0.92, 0.001); }
    static Ref<SurfaceMaterial> rubber() { return makeRef<SurfaceMaterial>(0.85, 0.9, 1.15, 1.2, 0.02); }
    static Ref<SurfaceMaterial> sand() { return makeRef<SurfaceMaterial>(0, 0.55, 0.65, 1.5, 0.3); }
    static Ref<SurfaceMaterial> steel() { return makeRef<SurfaceMaterial>(0.55, 0.45, 0.75, 7.85, 0.002); }
    static Ref<SurfaceMaterial> wood() { return makeRef<SurfaceMaterial>(0.35, 0.3, 0.5, 0.65, 0.01); }

    double elasticity;
    double dynamicFriction;
    double staticFriction;
    /// Read when a shape joins its body; the other values count from the next step.
    double density;
    double rollingFriction;
};

} // namespace dve
