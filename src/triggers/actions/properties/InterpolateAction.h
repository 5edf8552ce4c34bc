#pragma once

#include "animation/Tween.h"
#include "triggers/actions/ParentAction.h"

namespace dve {

/// Tweens a property between the values of two expressions, tick by tick, and then runs a follow-up action.
class InterpolateAction : public ParentAction {
    DVE_CLASS(InterpolateAction)

public:
    /// Starts a new tween in the place of any earlier one.
    Value execute() override;
    /// Freezes the tween where it stands. The follow-up is not stopped.
    void stop() override;
    void destroy() override;
    void setOwner(ITriggerComponent* owner) override;

    void onComplete(Tween&) { runAction(); }

    Ref<PropertyReference> propertyReference;
    /// Both ends are points or numbers. Without a start, the tween starts from the property's present value.
    Ref<ExpressionReference> fromValueReference;
    Ref<ExpressionReference> valueReference;
    /// In seconds.
    Ref<ExpressionReference> durationReference = makeRef<ExpressionReference>("5");
    Ref<ExpressionReference> delayReference = makeRef<ExpressionReference>("0");
    /// How often the tween plays; a negative count means for ever.
    Ref<ExpressionReference> repeatCountReference = makeRef<ExpressionReference>("1");
    std::string easingClass = "com.dorvik.animation.easing::Linear";
    std::string easingFunction = "easeNone";
    bool pingpong = false;
    /// Makes the action ignore `stop`, and `execute` while its tween runs.
    bool runtoCompletion = true;

private:
    bool ownerRunsWhilePaused() const { return owner() && owner()->runsWhilePaused(); }
    Ref<Function> findEase() const;
    Value endValue(const Ref<ExpressionReference>& expression) const;
    void keep(const Ref<Tween>& tween);
    void disposeTween();

    Ref<Tween> _tween;
};

} // namespace dve
