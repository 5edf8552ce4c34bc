#pragma once

#include "platform/rigidbody/RigidJoint.h"

namespace dve {

/// Keeps `ratio` times the second body's angle, less the first body's, between two limits.
class AngleJoint final : public RigidJoint {
public:
    double jointMin = 0;
    double jointMax = 0;
    double ratio = 1;

private:
    void demand(JointRows& rows) const override;
};

/// Keeps the distance between the anchors between two limits.
class DistanceJoint final : public RigidJoint {
public:
    double jointMin = 0;
    double jointMax = 0;

private:
    void demand(JointRows& rows) const override;
};

/// Keeps the second anchor on a line through the first, between two distances along it.
class LineJoint final : public RigidJoint {
public:
    /// In the first body's frame. Its length does not matter; without one, the line is the x axis.
    Point direction;
    double jointMin = 0;
    double jointMax = 0;

private:
    void demand(JointRows& rows) const override;
};

/// Drives `ratio` times the second body's angular velocity, less the first body's, to `rate`.
class MotorJoint final : public RigidJoint {
public:
    double rate = 0;
    double ratio = 1;

private:
    void demand(JointRows& rows) const override;
};

/// Keeps the anchors together.
class PivotJoint : public RigidJoint {
protected:
    void demand(JointRows& rows) const override;
};

/// Keeps the anchors together, and the second body turned by `phase` against the first.
class WeldJoint final : public PivotJoint {
public:
    double phase = 0;

private:
    void demand(JointRows& rows) const override;
};

} // namespace dve
