/*
 * Holds what joints have in common: the geometry of their anchors and the life of their solver.
 * Before a step the world calls prepareForStep(), which makes the solver if the joint can act and
 * drops it if it cannot.
 */
#include "platform/rigidbody/RigidJoint.h"

#include "platform/rigidbody/JointSolver.h"

namespace dve {

void RigidJoint::describe(ClassBuilder<RigidJoint>& type)
{
    type.named("RigidJoint")
        .property("body1", &RigidJoint::body1)
        .property("body2", &RigidJoint::body2)
        .field("active", &RigidJoint::active);
}

RigidJoint::RigidJoint() = default;
RigidJoint::~RigidJoint() = default;

void RigidJoint::setBodies(RigidBody* body1, RigidBody* body2)
{
    // The solver was made from the handles of the old bodies, so it goes before they do; the next
    // step makes one for the new pair.
    disengage();
    _body1 = body1;
    _body2 = body2;
}

Point RigidJoint::separation() const
{
    return _body2->localToWorld(anchor2) - _body1->localToWorld(anchor1);
}

JointRow RigidJoint::rowAlong(Point axis) const
{
    // The cross product of arm and axis: an anchor 3 to the right of the position gives 3 * 1 - 0
    // * 0 = 3 along the axis (0, 1).
    const auto leverage = [&](const RigidBody& body, Point anchor) {
        const Point arm = body.localToWorld(anchor) - body.position();
        return arm.x * axis.y - arm.y * axis.x;
    };
    const Point apart = separation();
    return {axis, leverage(*_body1, anchor1), leverage(*_body2, anchor2), apart.x * axis.x + apart.y * axis.y};
}

void RigidJoint::prepareForStep()
{
    if (!active || !_body1 || !_body2 || _body1 == _body2 || _body1->world() != _world ||
        _body2->world() != _world)
        return disengage();
    if (!_solver)
        _solver = std::make_unique<JointSolver>(*this, _body1->_handle, _body2->_handle);
    cpConstraintSetCollideBodies(_solver.get(), !ignore);
}

void RigidJoint::disengage()
{
    _solver.reset();
}

} // namespace dve
