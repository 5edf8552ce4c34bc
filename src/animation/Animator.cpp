/*
 * Moves a value from a start to a target in legs of equal duration, and raises events as the run
 * changes. After start, time enters through animate, which moves the clock, ends the run or begins
 * the next leg, and then works out the current value. The _animating flag guards play, stop and
 * finish, so that each raises its event only on a real change.
 */
#include "animation/Animator.h"

#include "animation/AnimationEvent.h"
#include "animation/Easing.h"

namespace dve {

void Animator::describe(ClassBuilder<Animator>& type)
{
    type.named("com.dorvik.animation.Animator")
        .extends<EventDispatcher>()
        .field("ease", &Animator::ease)
        .property("elapsed", &Animator::elapsed)
        .field("duration", &Animator::duration)
        .field("startValue", &Animator::startValue)
        .typeHint("dynamic")
        .field("targetValue", &Animator::targetValue)
        .typeHint("dynamic")
        .property("currentValue", &Animator::currentValue)
        .property("isAnimating", &Animator::isAnimating)
        .property("animationType", &Animator::animationType, &Animator::setAnimationType)
        .property("repeatCount", &Animator::repeatCount, &Animator::setRepeatCount)
        .property("totalRepeatCount", &Animator::totalRepeatCount)
        .method("start", &Animator::start, {0})
        .method("play", &Animator::play)
        .method("stop", &Animator::stop)
        .method("finish", &Animator::finish)
        .method("reset", &Animator::reset)
        .method("reverse", &Animator::reverse)
        .method("animate", &Animator::animate);
}

void Animator::start(Value from, Value to, double legDuration, const AnimatorType* mode, int repeats)
{
    stop();
    startValue = std::move(from);
    targetValue = std::move(to);
    duration = legDuration;
    setAnimationType(mode);
    // reset copies this count and the start value into the running state, so both must be set
    // before it. It also puts the clock at 0, which makes play report a start and not a
    // resumption.
    _totalRepeatCount = repeats;
    reset();
    play();
}

void Animator::play()
{
    if (!std::exchange(_animating, true))
        raise(_elapsed == 0 ? AnimationEvent::ANIMATION_STARTED_EVENT
                            : AnimationEvent::ANIMATION_RESUMED_EVENT);
}

void Animator::stop()
{
    if (std::exchange(_animating, false))
        raise(AnimationEvent::ANIMATION_STOPPED_EVENT);
}

void Animator::finish()
{
    if (!std::exchange(_animating, false))
        return;
    // Ping-pong swaps the ends on every leg, so an odd number of legs still due would end at the
    // present start. From 0 to 10 with one repeat, finishing during the first leg gives 0. The
    // test is against 0 because a negative odd count leaves -1.
    const bool endsAtStart = _mode == &AnimatorType::PING_PONG_ANIMATION && _repeatsDue % 2 != 0;
    _currentValue = endsAtStart ? startValue : targetValue;
    raise(AnimationEvent::ANIMATION_FINISHED_EVENT);
}

void Animator::reset()
{
    stop();
    _currentValue = startValue;
    _elapsed = 0;
    _repeatsDue = _totalRepeatCount;
}

void Animator::reverse()
{
    std::swap(startValue, targetValue);
    // Mirrors the clock so that a linear run goes on from the same value: from 0 to 10 in 4
    // seconds, 1 second in is 2.5, and so is 3 seconds in from 10 to 0.
    if (_animating)
        _elapsed = duration - _elapsed;
}

void Animator::animate(double time)
{
    if (!_animating || _mode == &AnimatorType::NO_ANIMATION)
        return;
    // A listener may drop the last reference during an event raised below, and the code after it
    // still uses the members.
    const Ref<Object> keepAlive = this;
    _elapsed += time;
    if (_elapsed > duration) {
        if (_mode == &AnimatorType::PLAY_ANIMATION_ONCE || _repeatsDue == 0) {
            finish();
            return;
        }
        startNextLeg();
    }
    _currentValue = ease ? doEase(_elapsed, startValue, targetValue, duration)
                         : interpolate(startValue, targetValue, _elapsed / duration);
}

void Animator::setAnimationType(const AnimatorType* mode)
{
    // Only the named members last for ever, so nothing else is kept.
    const auto& members = AnimatorType::NO_ANIMATION.typeMap();
    const bool isMember =
        std::ranges::any_of(members, [=](const auto& entry) { return entry.second == mode; });
    // Null or an unknown mode becomes NO_ANIMATION, with which animate returns at once.
    _mode = isMember ? mode : &AnimatorType::NO_ANIMATION;
}

Value Animator::doEase(double time, const Value& from, const Value& to, double legDuration) const
{
    // Easing takes the change and not the end: from 20 to 50 passes 20 and 30.
    return Easing::apply(*ease, time, from.toNumber(), to.toNumber() - from.toNumber(), legDuration);
}

Value Animator::interpolate(const Value& from, const Value& to, double fraction) const
{
    // The cap stops the value at the target. With a duration of 0 and no time elapsed the fraction
    // is not a number, and fmin then returns 1.
    return from.toNumber() + (to.toNumber() - from.toNumber()) * std::fmin(fraction, 1);
}

void Animator::startNextLeg()
{
    if (_mode == &AnimatorType::PING_PONG_ANIMATION)
        std::swap(startValue, targetValue);
    // Carries the excess into the next leg: 2.3 in a leg of 2 starts the next at 0.3.
    _elapsed -= duration;
    // A negative count is never lowered and so never reaches 0, which lets the run repeat without
    // end.
    if (_repeatsDue > 0)
        --_repeatsDue;
    raise(AnimationEvent::ANIMATION_REPEATED_EVENT);
}

void Animator::raise(Name type)
{
    if (hasEventListener(type))
        dispatchEvent(makeRef<AnimationEvent>(type, this));
}

} // namespace dve
