#pragma once

#include "animation/AnimatorType.h"
#include "foundation/events/EventDispatcher.h"

namespace dve {

/// Drives a number from a start value to a target value: once, in a loop, or forth and back. Its owner
/// advances it, and it reports with `AnimationEvent`s.
class Animator : public EventDispatcher {
    DVE_CLASS(Animator)

public:
    /// A negative repeat count means for ever.
    void start(Value from, Value to, double legDuration, const AnimatorType* mode, int repeats = 0);
    /// Goes on from the elapsed time.
    void play();
    void stop();
    /// Jumps to the value at which the last leg would have ended.
    void finish();
    void reset();
    /// Swaps the ends; a running animation turns round where it stands.
    void reverse();
    void animate(double time);

    /// The time into the current leg.
    double elapsed() const { return _elapsed; }
    const Value& currentValue() const { return _currentValue; }
    bool isAnimating() const { return _animating; }
    const AnimatorType* animationType() const { return _mode; }
    void setAnimationType(const AnimatorType* mode);
    /// While animating, the repeats still due; otherwise their total.
    int repeatCount() const { return _animating ? _repeatsDue : _totalRepeatCount; }
    void setRepeatCount(int count) { (_animating ? _repeatsDue : _totalRepeatCount) = count; }
    int totalRepeatCount() const { return _totalRepeatCount; }

    /// One of `Easing`; linear when null.
    Ref<Function> ease;
    /// Of one leg.
    double duration = notANumber;
    Value startValue;
    Value targetValue;

protected:
    virtual Value doEase(double time, const Value& from, const Value& to, double legDuration) const;
    virtual Value interpolate(const Value& from, const Value& to, double fraction) const;

private:
    void startNextLeg();
    void raise(Name type);

    const AnimatorType* _mode = &AnimatorType::NO_ANIMATION;
    bool _animating = false;
    double _elapsed = 0;
    Value _currentValue;
    int _repeatsDue = 0;
    int _totalRepeatCount = 0;
};

} // namespace dve
