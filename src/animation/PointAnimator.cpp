/*
 * Treats the ends of an animation as points and finds the position between them, by the easing
 * equation or by a plain fraction.
 */
#include "animation/PointAnimator.h"

#include "animation/Easing.h"

namespace dve {

void PointAnimator::describe(ClassBuilder<PointAnimator>& type)
{
    type.named("com.dorvik.animation.PointAnimator").extends<Animator>();
}

Value PointAnimator::doEase(double time, const Value& from, const Value& to, double legDuration) const
{
    const Point origin = fromValue<Point>(from);
    // `ease` must not be null here.
    return Easing::apply(*ease, time, origin, fromValue<Point>(to) - origin, legDuration);
}

Value PointAnimator::interpolate(const Value& from, const Value& to, double fraction) const
{
    const Point origin = fromValue<Point>(from);
    // A leg that overruns its time stays on the target; `fmin` also turns a fraction that is not a
    // number into 1.
    return origin + (fromValue<Point>(to) - origin) * std::fmin(fraction, 1);
}

} // namespace dve
