#pragma once

#include "platform/rigidbody/JointRows.h"
#include "platform/rigidbody/RigidBody.h"

#include <memory>

namespace dve {

class JointSolver;

/// Ties two bodies together, in world units and radians. Its fields may change at any time between steps.
///
/// It acts while it is active and in the same world as two different bodies. What it cannot achieve, as
/// between two bodies that are not dynamic, it leaves undone.
class RigidJoint : public Object {
    DVE_CLASS(RigidJoint)

public:
    ~RigidJoint() override;

    RigidWorld* world() const { return _world; }
    RigidBody* body1() const { return _body1.get(); }
    RigidBody* body2() const { return _body2.get(); }
    void setBodies(RigidBody* body1, RigidBody* body2);

    /// Turns false when the joint breaks, and when one of its bodies leaves the world.
    bool active = true;
    /// Whether the two bodies pass through each other, unreported.
    bool ignore = false;
    /// Else it is a spring of `frequency` hertz, which a `damping` of 1 just keeps from swinging.
    bool stiff = true;
    double frequency = 10;
    double damping = 0.5;
    double maxForce = infinity;
    /// A larger error is corrected no faster than this one.
    double maxError = infinity;
    bool breakUnderMaxForce = false;
    bool breakUnderError = false;
    /// In the frame of each body. Joints that only turn their bodies have no use for them.
    Point anchor1;
    Point anchor2;

protected:
    RigidJoint();

    /// From the first anchor to the second.
    Point separation() const;
    /// The distance between the anchors along a unit vector.
    JointRow rowAlong(Point axis) const;

private:
    friend class JointSolver;
    friend class RigidWorld;

    virtual void demand(JointRows& rows) const = 0;

    void prepareForStep();
    void disengage();

    RigidWorld* _world = nullptr;
    Ref<RigidBody> _body1;
    Ref<RigidBody> _body2;
    /// Exists while the joint acts.
    std::unique_ptr<JointSolver> _solver;
};

} // namespace dve
