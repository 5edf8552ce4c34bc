/*
 * Translates each kind of joint into rows of axis, levers and error, measured afresh from the
 * bodies' current state. Equalities go to the locks, ranges through `keepBetween`, which picks a
 * lock or a limit.
 */
#include "platform/rigidbody/JointKinds.h"

namespace dve {

namespace {

Point unitOrXAxis(Point vector)
{
    // Anchors that coincide give length 0; dividing by it would make the row not finite, and the
    // row would be dropped.
    const double length = vector.length();
    return length == 0 ? Point{1, 0} : vector / length;
}

} // namespace

void AngleJoint::demand(JointRows& rows) const
{
    rows.keepBetween({{}, 1, ratio, ratio * body2()->angle() - body1()->angle()}, jointMin, jointMax);
}

void DistanceJoint::demand(JointRows& rows) const
{
    rows.keepBetween(rowAlong(unitOrXAxis(separation())), jointMin, jointMax);
}

void LineJoint::demand(JointRows& rows) const
{
    // The line turns with the first body, whose lever therefore reaches as far as the second anchor.
    const auto turningRow = [&, apart = separation()](Point axis) {
        JointRow row = rowAlong(axis);
        // With the second anchor 2 units away along x and the axis along y, this adds 2 * 1 - 0 *
        // 0 = 2.
        row.turn1 += apart.x * axis.y - apart.y * axis.x;
        return row;
    };
    const Point along = Matrix().rotate(body1()->angle()).transformPoint(unitOrXAxis(direction));
    rows.locks.add(turningRow({-along.y, along.x}));
    rows.keepBetween(turningRow(along), jointMin, jointMax);
}

void MotorJoint::demand(JointRows& rows) const
{
    rows.locks.add({{}, 1, ratio, 0, rate});
}

void PivotJoint::demand(JointRows& rows) const
{
    rows.locks.add(rowAlong({1, 0}));
    rows.locks.add(rowAlong({0, 1}));
}

void WeldJoint::demand(JointRows& rows) const
{
    PivotJoint::demand(rows);
    rows.locks.add({{}, 1, 1, body2()->angle() - body1()->angle() - phase});
}

} // namespace dve
