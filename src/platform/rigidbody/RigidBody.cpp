/*
 * Wraps a Chipmunk body and keeps its mass, shapes and permitted motion in line with the settings
 * made here. Setters drop numbers that are not finite and bound the rest. In a step, Chipmunk
 * calls back into `accelerate` for velocities and `move` for positions, with joints and contacts
 * free to change the velocities before the next move. Changes to shapes, kind or permissions must
 * end in `updateMass`, since the solver reads mass and moment from the handle.
 */
#include "platform/rigidbody/RigidBody.h"

#include "foundation/Lists.h"
#include "platform/rigidbody/Chipmunk.h"
#include "platform/rigidbody/RigidWorld.h"

namespace dve {

namespace {

/// To Chipmunk an infinite mass makes a body kinematic, so one that may not move is only very heavy.
constexpr double pinnedMassFactor = 1e9;

double usableMass(double mass, double fallback)
{
    // Zero, negative and NaN masses fail the comparison and take the fallback.
    return mass > 0 ? std::clamp(mass, 1e-15, 1e30) : fallback;
}

RigidBody& bodyOf(const cpBody* handle)
{
    return *static_cast<RigidBody*>(cpBodyGetUserData(handle));
}

} // namespace

void BodyTag::describe(ClassBuilder<BodyTag>& type)
{
    type.named("BodyTag");
}

void RigidBody::describe(ClassBuilder<RigidBody>& type)
{
    type.named("RigidBody")
        .property("position", &RigidBody::position, &RigidBody::setPosition)
        .property("angle", &RigidBody::angle, &RigidBody::setAngle)
        .property("velocity", &RigidBody::velocity, &RigidBody::setVelocity)
        .property("angularVelocity", &RigidBody::angularVelocity, &RigidBody::setAngularVelocity)
        .property("mass", &RigidBody::mass)
        .method("applyImpulse", &RigidBody::applyImpulse)
        .method("applyAngularImpulse", &RigidBody::applyAngularImpulse);
}

RigidBody::RigidBody(Kind kind) : _handle(cpBodyNew(1, 1))
{
    // The callbacks are plain functions that find this object through the user data, so it must be
    // set before either runs, and the object must stay at its address.
    cpBodySetUserData(_handle, this);
    cpBodySetPositionUpdateFunc(_handle, [](cpBody* handle, double seconds) { bodyOf(handle).move(seconds); });
    // The unnamed argument is Chipmunk's damping, which has no effect on these bodies.
    cpBodySetVelocityUpdateFunc(_handle, [](cpBody* handle, cpVect gravity, double, double seconds) {
        bodyOf(handle).accelerate(chipmunk::toPoint(gravity), seconds);
    });
    setKind(kind);
}

RigidBody::~RigidBody()
{
    // Shapes must let go of the handle before it is freed.
    removeShapes();
    cpBodyFree(_handle);
}

RigidBody::Gap RigidBody::gapBetween(const RigidBody& first, const RigidBody& second)
{
    Gap shortest;
    const auto offer = [&](double distance, cpVect start) {
        if (distance < shortest.distance)
            shortest = {distance, chipmunk::toPoint(chipmunk::bounded(start))};
    };
    // Between convex shapes that lie apart, the shortest way ends at a corner or heads for a centre.
    for (const auto& from : first._shapes) {
        for (const auto& to : second._shapes) {
            cpPointQueryInfo nearest;
            for (const Point point : to->_points) {
                cpShapePointQuery(from->_handle, chipmunk::toVector(second.localToWorld(point)), &nearest);
                // The query measures to the bare corner: 5 units with a radius of 2 leaves a gap
                // of 3. The start lies on the first body's surface.
                offer(nearest.distance - to->_radius, nearest.point);
            }
            if (to->isCircle())
                continue;
            for (const Point point : from->_points) {
                const cpVect start = chipmunk::toVector(first.localToWorld(point));
                cpShapePointQuery(to->_handle, start, &nearest);
                // The gradient points away from the second shape, so going against it moves the
                // start from the corner to the rounded edge that faces that shape.
                offer(nearest.distance - from->_radius, cpvsub(start, cpvmult(nearest.gradient, from->_radius)));
            }
            // Two bars laid crosswise overlap though neither has a corner inside the other, so the
            // corner queries alone would report a gap. A negative distance found before stays,
            // being less than 0.
            if (const auto overlap = cpShapesCollide(from->_handle, to->_handle); overlap.count > 0)
                offer(0, overlap.points[0].pointA);
        }
    }
    return shortest;
}

void RigidBody::setKind(Kind kind)
{
    // Chipmunk zeroes the velocities of a body that becomes kinematic or static, so they are read
    // first and put back at the end. `_kind` has to change before that, because the setters refuse
    // motion to a static body.
    const Point linear = velocity();
    const double angular = angularVelocity();
    _kind = kind;
    cpBodySetType(_handle, kind == Kind::Dynamic     ? CP_BODY_TYPE_DYNAMIC
                           : kind == Kind::Kinematic ? CP_BODY_TYPE_KINEMATIC
                                                     : CP_BODY_TYPE_STATIC);
    updateMass();
    setVelocity(linear);
    setAngularVelocity(angular);
}

Point RigidBody::position() const
{
    return chipmunk::toPoint(_handle->p);
}

void RigidBody::setPosition(Point position)
{
    if (!position.isFinite())
        return;
    cpBodySetPosition(_handle, chipmunk::toVector(position));
    // Without this, queries and collisions would go by the boxes of the old place.
    updateShapeBounds();
}

double RigidBody::angle() const
{
    return cpBodyGetAngle(_handle);
}

void RigidBody::setAngle(double radians)
{
    if (!std::isfinite(radians))
        return;
    cpBodySetAngle(_handle, chipmunk::bounded(radians));
    updateShapeBounds();
}

Point RigidBody::velocity() const
{
    return chipmunk::toPoint(cpBodyGetVelocity(_handle));
}

void RigidBody::setVelocity(Point velocity)
{
    if (velocity.isFinite() && _kind != Kind::Static)
        cpBodySetVelocity(_handle, chipmunk::toVector(velocity));
}

double RigidBody::angularVelocity() const
{
    return cpBodyGetAngularVelocity(_handle);
}

void RigidBody::setAngularVelocity(double velocity)
{
    if (std::isfinite(velocity) && _kind != Kind::Static)
        cpBodySetAngularVelocity(_handle, chipmunk::bounded(velocity));
}

Point RigidBody::localToWorld(Point point) const
{
    return chipmunk::toPoint(cpBodyLocalToWorld(_handle, cpv(point.x, point.y)));
}

Point RigidBody::worldToLocal(Point point) const
{
    return chipmunk::toPoint(cpBodyWorldToLocal(_handle, cpv(point.x, point.y)));
}

void RigidBody::setConstantForce(Point force)
{
    if (force.isFinite())
        _constantForce = force;
}

void RigidBody::applyImpulse(Point impulse)
{
    // A pinned body is only very heavy, so an impulse would still move it a little; hence the
    // test. Otherwise 10 on a mass of 2 adds 5 to the velocity, and a kinematic or static body has
    // an inverse mass of 0 and gains nothing.
    if (_allowsMovement)
        setVelocity(velocity() + impulse * _handle->m_inv);
}

void RigidBody::applyAngularImpulse(double impulse)
{
    // No test is needed here: a body that may not rotate has an infinite moment, so the inverse is
    // 0.
    setAngularVelocity(angularVelocity() + impulse * _handle->i_inv);
}

void RigidBody::setAllowsMovement(bool allow)
{
    _allowsMovement = allow;
    updateMass();
}

void RigidBody::setAllowsRotation(bool allow)
{
    _allowsRotation = allow;
    updateMass();
}

void RigidBody::addShape(RigidShape& shape)
{
    // A shape stays with the body that has it; adding it again, here or elsewhere, does nothing.
    if (shape._body)
        return;
    _shapes.emplace_back(&shape);
    shape._body = this;
    // Chipmunk lets a shape change its body only while it is outside a space, so this comes before
    // the shape is added.
    cpShapeSetBody(shape._handle, _handle);
    cpShapeCacheBB(shape._handle);
    if (_world)
        cpSpaceAddShape(_handle->space, shape._handle);
    updateMass();
}

void RigidBody::removeShapes()
{
    for (const auto& shape : _shapes) {
        // The same rule in reverse: the shape leaves the space before it loses its body.
        if (_world)
            cpSpaceRemoveShape(_handle->space, shape->_handle);
        cpShapeSetBody(shape->_handle, nullptr);
        shape->_body = nullptr;
    }
    _shapes.clear();
    updateMass();
}

bool RigidBody::contains(Point worldPoint) const
{
    return worldPoint.isFinite() && std::ranges::any_of(_shapes, [&](const auto& shape) {
               // The distance is negative inside a shape and 0 on its edge, so the edge counts as
               // inside.
               return cpShapePointQuery(shape->_handle, chipmunk::toVector(worldPoint), nullptr) <= 0;
           });
}

bool RigidBody::hasTag(const BodyTag& tag) const
{
    return containsItem(_tags, &tag);
}

void RigidBody::setTag(BodyTag& tag, bool carried)
{
    // Taking the tag out first keeps a repeated call from listing it twice.
    eraseLast(_tags, &tag);
    if (carried)
        _tags.emplace_back(&tag);
}

// The centre of mass stays at the body's position, so that a position reads back exactly as it was written.
void RigidBody::updateMass()
{
    double mass = 0;
    double moment = 0;
    for (const auto& shape : _shapes) {
        mass += shape->mass();
        moment += shape->moment();
    }
    // `_mass` keeps the real mass even while the body is pinned; a body without shapes has mass 1.
    _mass = usableMass(mass, 1);
    // Chipmunk aborts when a mass is set on a body that is not dynamic.
    if (!isDynamic())
        return;
    // A pinned body of mass 2 weighs 2e9 to the solver.
    cpBodySetMass(_handle, _allowsMovement ? _mass : _mass * pinnedMassFactor);
    cpBodySetMoment(_handle, _allowsRotation ? usableMass(moment, SurfaceMaterial::densityArea) : infinity);
}

void RigidBody::updateShapeBounds()
{
    for (const auto& shape : _shapes) {
        // In a world the space's index must learn of the new box too; outside one, refreshing the
        // box is enough.
        if (_world)
            cpSpaceReindexShape(_handle->space, shape->_handle);
        else
            cpShapeCacheBB(shape->_handle);
    }
}

/// Takes away the motion that is not allowed, and whatever the solver has made of absurd settings.
void RigidBody::restrain()
{
    using chipmunk::bounded;
    _handle->v = _allowsMovement ? bounded(_handle->v) : cpvzero;
    // Chipmunk pushes overlapping bodies apart through the bias velocities, which would make a
    // pinned body creep if they were left in place.
    _handle->v_bias = _allowsMovement ? bounded(_handle->v_bias) : cpvzero;
    _handle->w = _allowsRotation ? bounded(_handle->w) : 0;
    _handle->w_bias = _allowsRotation ? bounded(_handle->w_bias) : 0;
}

void RigidBody::move(double seconds)
{
    // Must come before the position changes, or motion that the solver gave to a pinned body would
    // be carried out.
    restrain();
    // Shortening the time leaves the velocity as it is: a free share of 0.25 turns a step of 0.016
    // s into 0.004 s, and the body turns less by the same share.
    if (collidesContinuously && isDynamic())
        seconds *= _world->freeShareOfWay(*this, position() + velocity() * seconds);
    _handle->p = chipmunk::bounded(_handle->p);
    cpBodyUpdatePosition(_handle, seconds);
}

void RigidBody::accelerate(Point gravity, double seconds)
{
    // The force is divided by the real mass: gravity 10, force 6 and mass 2 over 0.5 s add (10 +
    // 3) * 0.5 = 6.5.
    if (isDynamic() && _allowsMovement)
        _handle->v = chipmunk::toVector(velocity() + (gravity + _constantForce / _mass) * seconds);
}

} // namespace dve
