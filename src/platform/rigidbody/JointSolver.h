#pragma once

#include "platform/rigidbody/Chipmunk.h"
#include "platform/rigidbody/RigidJoint.h"

namespace dve {

/// The Chipmunk constraint that meets a joint's demands; it is in its bodies' space for as long as it lives.
///
/// Chipmunk's own joints have no spring form, lack the ratio on limits and motors, and abort on a demand
/// that cannot be met. This header is private to the folder.
class JointSolver : public cpConstraint {
public:
    JointSolver(RigidJoint& joint, cpBody* body1, cpBody* body2);
    JointSolver(const JointSolver&) = delete;
    ~JointSolver();

private:
    using Numbers = std::array<double, 3>;

    void beginStep(double seconds);
    void chooseResponse(double seconds);
    double totalError() const;
    void solve(double seconds);
    /// Changes the impulses of a block toward what it demands, and tells whether `maxForce` sufficed.
    bool solveBlock(const JointRows::Block& block, Numbers& impulses, bool oneSided, double seconds);
    Numbers impulsesFor(const JointRows::Block& block, Numbers velocityChanges) const;
    void apply(const JointRows::Block& block, const Numbers& impulses);

    RigidJoint& _joint;
    JointRows _rows;
    Numbers _lockImpulses{};
    Numbers _limitImpulses{};
    bool _overloaded = false;
    /// The share of the error that is corrected in a second.
    double _correctionRate = 0;
    /// 1 for a stiff joint, toward 0 for a weak spring.
    double _firmness = 1;
};

} // namespace dve
