/*
 * Turns a speed and a direction into a velocity of whole numbers for the named spatials, and can
 * zero it again on stop.
 */
#include "triggers/actions/movement/ChangeVelocityAction.h"

namespace dve {

namespace {

/// The cosine of 90 degrees comes out a hair above 0, which must not become 1.
double roundUpPastNoise(double number)
{
    constexpr double noise = 1e-9;
    const double nearest = std::round(number);
    // With noise out of the way, the rounding goes toward positive infinity, not away from zero:
    // 2.3 becomes 3, but -2.3 becomes -2.
    return std::abs(number - nearest) <= noise ? nearest : std::ceil(number);
}

} // namespace

void ChangeVelocityAction::describe(ClassBuilder<ChangeVelocityAction>& type)
{
    describeVelocity(type.named("com.orvane.dve.triggers.actions.ChangeVelocityAction"));
}

Value ChangeVelocityAction::execute()
{
    const double speed = getExpressionValue(speedExp).toNumber();
    const Point exact = velocityToward(getExpressionValue(directionExp).toNumber(), speed);
    if (std::isnan(exact.x) || std::isnan(exact.y))
        return {};
    findSpatials();
    setVelocities({roundUpPastNoise(exact.x), roundUpPastNoise(exact.y)});
    return {};
}

void ChangeVelocityAction::stop()
{
    if (stoppable) {
        // Looked up here too, since a run that met a NaN returned before its own lookup.
        findSpatials();
        setVelocities({});
    }
    VelocityAction::stop();
}

} // namespace dve
