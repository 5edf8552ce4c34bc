/*
 * Meets a joint's rows by impulses, as a constraint that Chipmunk calls in each step. `beginStep`
 * gathers the rows and picks the strength of the response, the lock impulses of the last step are
 * applied again, and `solve` then refines the accumulated impulses in each iteration. Limit and
 * locks are solved as separate blocks that share the bodies' velocities. A joint that breaks is
 * only marked inactive here.
 */
#include "platform/rigidbody/JointSolver.h"

#include <numbers>

namespace dve {

namespace {

/// Correcting more of a stiff joint's error in one step makes chains jitter.
constexpr double stiffCorrection = 0.3;

} // namespace

JointSolver::JointSolver(RigidJoint& joint, cpBody* body1, cpBody* body2) : cpConstraint{}, _joint(joint)
{
    // Chipmunk keeps a pointer to this table, so it must outlive every solver. The class and both
    // bodies have to be set before the space takes the constraint in.
    static constexpr auto of = [](cpConstraint* constraint) { return static_cast<JointSolver*>(constraint); };
    static constexpr cpConstraintClass methods{
        .preStep = [](cpConstraint* self, double seconds) { of(self)->beginStep(seconds); },
        .applyCachedImpulse = [](cpConstraint* self, double) { of(self)->apply(of(self)->_rows.locks, of(self)->_lockImpulses); },
        .applyImpulse = [](cpConstraint* self, double seconds) { of(self)->solve(seconds); },
        .getImpulse = [](cpConstraint*) { return 0.0; }};
    klass = &methods;
    a = body1;
    b = body2;
    // This runs after the iterations, so the flag tells how the last of them ended.
    postSolve = [](cpConstraint* self, cpSpace*) {
        if (of(self)->_overloaded && of(self)->_joint.breakUnderMaxForce)
            of(self)->_joint.active = false;
    };
    cpSpaceAddConstraint(cpBodyGetSpace(a), this);
}

JointSolver::~JointSolver()
{
    cpSpaceRemoveConstraint(space, this);
}

void JointSolver::beginStep(double seconds)
{
    const std::size_t formerLocks = _rows.locks.count;
    _rows = {};
    _joint.demand(_rows);
    // The rows are emptied as well, so a joint that breaks here exerts nothing in this very step.
    if (_joint.breakUnderError && totalError() > _joint.maxError) {
        _joint.active = false;
        _rows = {};
    }
    // A spring does not brake ahead of its limit.
    if (!_joint.stiff && _rows.limit.rows[0].error <= 0)
        _rows.limit.count = 0;

    // The locks start from the impulses of the last step, which spares the solver most of its work.
    if (_rows.locks.count != formerLocks)
        _lockImpulses = {};
    // Only lock impulses are applied again at the start of a step. A limit impulse kept here would
    // count as given although the bodies had not received it.
    _limitImpulses = {};
    chooseResponse(seconds);
}

void JointSolver::chooseResponse(double seconds)
{
    // In a step of 1/60 s this is 0.3 * 60 = 18 per second.
    _correctionRate = stiffCorrection / seconds;
    _firmness = 1;
    if (_joint.stiff)
        return;
    // The implicit form of a damped spring, which is stable at any frequency.
    const double omega = 2 * std::numbers::pi * std::max(chipmunk::bounded(_joint.frequency), 0.0);
    // At frequency 10, damping 1 and a step of 1/60 s, omega is 62.8, resistance 3.05 and grip
    // 3.19, which gives a correction rate of 20.6 and a firmness of 0.76. Frequency 0 gives 0 for
    // both, so the joint goes slack.
    const double resistance = 2 * std::max(chipmunk::bounded(_joint.damping), 0.0) + omega * seconds;
    const double grip = omega * seconds * resistance;
    _correctionRate = grip > 0 ? omega / resistance : 0;
    _firmness = grip / (1 + grip);
}

double JointSolver::totalError() const
{
    // A limit not yet reached has a negative error and counts as 0. Unused rows hold 0 as well, so
    // the loop may cover them; lock errors of 3 and 4 make 5.
    double error = std::max(_rows.limit.rows[0].error, 0.0);
    for (const JointRow& row : _rows.locks.rows)
        error = std::hypot(error, row.error);
    return error;
}

void JointSolver::solve(double seconds)
{
    // Both blocks are solved before the results are combined, so an overloaded limit does not skip
    // the locks. The locks come second and see the velocities the limit has left.
    const bool limitHeld = solveBlock(_rows.limit, _limitImpulses, true, seconds);
    const bool locksHeld = solveBlock(_rows.locks, _lockImpulses, false, seconds);
    _overloaded = !limitHeld || !locksHeld;
}

bool JointSolver::solveBlock(const JointRows::Block& block, Numbers& impulses, bool oneSided, double seconds)
{
    Numbers changes{};
    for (std::size_t i = 0; i < block.count; ++i) {
        const JointRow& row = block.rows[i];
        const double growth =
            cpvdot(cpv(row.axis.x, row.axis.y), cpvsub(b->v, a->v)) + row.turn2 * b->w - row.turn1 * a->w;
        // The cap keeps the sign: with a `maxError` of 10, an error of -25 counts as -10.
        const double error = std::copysign(std::min(std::abs(row.error), _joint.maxError), row.error);
        // Short of a limit, the bodies may close the whole gap within this step.
        const double correction = oneSided && row.error < 0 ? row.error / seconds : error * _correctionRate;
        // For a limit 2 units away and a step of 0.1 s the correction is -20. Growth of 5 gives
        // +15, which the one-sided block later cuts to no impulse; growth of 30 gives -10, slowing
        // the bodies to the 20 that just closes the gap.
        changes[i] = row.rate - growth - correction;
    }

    Numbers total = impulsesFor(block, changes);
    // The bound applies to the accumulated impulse, not to the change, so an iteration can take
    // back what an earlier one gave too much of.
    for (std::size_t i = 0; i < total.size(); ++i)
        total[i] = std::min(_firmness * (impulses[i] + total[i]), oneSided ? 0 : infinity);
    const double needed = std::hypot(total[0], total[1], total[2]);
    // Leaves impulses and bodies as they were, and counts as overload.
    if (!std::isfinite(needed))
        return false;

    const double most = std::max(_joint.maxForce * seconds, 0.0);
    // The rows shrink by one factor, which keeps the direction: impulses 3 and 4 need 5, so with
    // 2.5 allowed they become 1.5 and 2.
    const double share = needed > most ? most / needed : 1;
    // The bodies already carry the former impulse, so only the difference is applied.
    for (std::size_t i = 0; i < total.size(); ++i)
        changes[i] = total[i] * share - std::exchange(impulses[i], total[i] * share);
    apply(block, changes);
    return share == 1;
}

/// Solves the rows together by elimination. A row that no impulse can change gets none.
JointSolver::Numbers JointSolver::impulsesFor(const JointRows::Block& block, Numbers velocityChanges) const
{
    // How much an impulse of 1 on one row changes the growth of another.
    const auto coupling = [&](const JointRow& one, const JointRow& other) {
        return (a->m_inv + b->m_inv) * (one.axis.x * other.axis.x + one.axis.y * other.axis.y) +
               a->i_inv * one.turn1 * other.turn1 + b->i_inv * one.turn2 * other.turn2;
    };
    std::array<Numbers, 3> matrix{};
    for (std::size_t i = 0; i < block.count; ++i)
        for (std::size_t j = 0; j < block.count; ++j)
            matrix[i][j] = coupling(block.rows[i], block.rows[j]);

    for (std::size_t pivot = 0; pivot < block.count; ++pivot) {
        // The negated test also catches NaN. Two equal rows with coupling 2 leave 0 at the second
        // pivot, so the first row does all the work and the second gets no impulse.
        if (!(matrix[pivot][pivot] > 0))
            continue;
        // Clearing the column above the pivot as well as below leaves each usable row to be solved
        // by one division.
        for (std::size_t i = 0; i < block.count; ++i) {
            const double factor = i == pivot ? 0 : matrix[i][pivot] / matrix[pivot][pivot];
            for (std::size_t j = pivot; j < block.count; ++j)
                matrix[i][j] -= factor * matrix[pivot][j];
            velocityChanges[i] -= factor * velocityChanges[pivot];
        }
    }

    Numbers impulses{};
    for (std::size_t i = 0; i < block.count; ++i)
        impulses[i] = matrix[i][i] > 0 ? velocityChanges[i] / matrix[i][i] : 0;
    return impulses;
}

void JointSolver::apply(const JointRows::Block& block, const Numbers& impulses)
{
    // Only dynamic bodies are touched: even a vast impulse must leave the others as they are.
    const auto push = [](cpBody* body, Point linear, double angular) {
        if (body->m_inv == 0)
            return;
        body->v = chipmunk::toVector(chipmunk::toPoint(body->v) + linear * body->m_inv);
        body->w = chipmunk::bounded(body->w + angular * body->i_inv);
    };
    for (std::size_t i = 0; i < block.count; ++i) {
        const JointRow& row = block.rows[i];
        push(a, row.axis * -impulses[i], row.turn1 * -impulses[i]);
        push(b, row.axis * impulses[i], row.turn2 * impulses[i]);
    }
}

} // namespace dve
