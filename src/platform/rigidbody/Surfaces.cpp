/*
 * Gives contacts the friction, bounce and rolling resistance of the two materials involved. The
 * world calls combineMaterials() before a contact is solved, and applyRollingFriction()
 * afterwards, because that one needs the impulse that the solver arrived at.
 */
#include "platform/rigidbody/Surfaces.h"

#include "platform/rigidbody/Chipmunk.h"
#include "platform/rigidbody/RigidShape.h"

namespace dve::chipmunk {

namespace {

/// Surfaces that pass each other more slowly than this, in units per second, stick.
constexpr double stickingSpeed = 2;

double coefficient(const cpShape* shape, double SurfaceMaterial::*value)
{
    // A negative value counts as 0, which also keeps the product under the root in meanOf() from
    // turning negative.
    return std::max(bounded(shapeOf(shape).material().*value), 0.0);
}

double meanOf(const cpArbiter* arbiter, double SurfaceMaterial::*value)
{
    // Glass on rubber has a dynamic friction of sqrt(0.4 * 0.9) = 0.6.
    return std::sqrt(coefficient(arbiter->a, value) * coefficient(arbiter->b, value));
}

} // namespace

void combineMaterials(cpArbiter* arbiter)
{
    const cpVect point = cpArbiterGetPointA(arbiter, 0);
    const cpVect passing = cpvsub(cpBodyGetVelocityAtWorldPoint(arbiter->body_a, point),
                                  cpBodyGetVelocityAtWorldPoint(arbiter->body_b, point));
    // The cross product with the normal leaves the speed along the surface: (3, 4) against (0, 1)
    // gives 3, which slides.
    const bool sticks = std::abs(cpvcross(passing, arbiter->n)) < stickingSpeed;
    cpArbiterSetFriction(
        arbiter, meanOf(arbiter, sticks ? &SurfaceMaterial::staticFriction : &SurfaceMaterial::dynamicFriction));
    cpArbiterSetRestitution(arbiter, std::max(coefficient(arbiter->a, &SurfaceMaterial::elasticity),
                                              coefficient(arbiter->b, &SurfaceMaterial::elasticity)));
}

void applyRollingFriction(cpArbiter* arbiter)
{
    cpBody* a = arbiter->body_a;
    cpBody* b = arbiter->body_b;
    const double radius = std::max(shapeOf(arbiter->a).radius(), shapeOf(arbiter->b).radius());
    const double yielding = a->i_inv + b->i_inv;
    const double load = std::abs(cpvdot(cpArbiterTotalImpulse(arbiter), arbiter->n));
    const double most = meanOf(arbiter, &SurfaceMaterial::rollingFriction) * load * radius;
    // Nothing is left to do if neither body can turn, or if both shapes are polygons, whose radius
    // is 0.
    if (!(yielding > 0 && most > 0))
        return;
    // Unclamped, this impulse makes both spins equal: spins of 0 and 4 with inverse moments of 1
    // give 4 / 2 = 2, and both end at 2. The clamp makes a light load only slow the rolling.
    const double impulse = std::clamp((b->w - a->w) / yielding, -most, most);
    a->w += impulse * a->i_inv;
    b->w -= impulse * b->i_inv;
}

} // namespace dve::chipmunk
