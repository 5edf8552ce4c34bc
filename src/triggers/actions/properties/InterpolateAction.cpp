/*
 * Builds a tween from expressions that are evaluated at the start of each run, and hands the
 * ticking over to it. When the tween completes, it calls back and the inherited follow-up action
 * runs. `_tween` holds the current tween, also after it was stopped or has finished, until a new
 * run or `destroy` disposes of it. Evaluating an expression or building a tween can run other
 * code, so the state is checked again before a new tween is kept.
 */
#include "triggers/actions/properties/InterpolateAction.h"

#include "animation/Easing.h"
#include "engine/debug/Logger.h"

namespace dve {

void InterpolateAction::describe(ClassBuilder<InterpolateAction>& type)
{
    using Self = InterpolateAction;
    type.named("com.dorvik.triggers.actions.InterpolateAction")
        .extends<BaseAction>()
        .field("propertyReference", &Self::propertyReference)
        .typeHint("com.dorvik.engine.entity.PropertyReference")
        .field("fromValueReference", &Self::fromValueReference)
        .field("valueReference", &Self::valueReference)
        .field("durationReference", &Self::durationReference)
        .field("delayReference", &Self::delayReference)
        .field("repeatCountReference", &Self::repeatCountReference)
        .field("easingClass", &Self::easingClass)
        .oneOf(Easing::classNames())
        .field("easingFunction", &Self::easingFunction)
        .oneOf(Easing::functionNames())
        .field("pingpong", &Self::pingpong)
        .field("runtoCompletion", &Self::runtoCompletion)
        .property("action", &Self::action, &Self::setAction)
        .typeHint(IAction::interfaceName);
}

Value InterpolateAction::execute()
{
    // With `runtoCompletion`, a trigger that fires again does not restart a running tween; once
    // that has ended, a new run is allowed.
    if (isDestroyed() || (runtoCompletion && _tween && _tween->running()))
        return {};
    const double duration = getExpressionValue(durationReference).toNumber();
    const TweenOptions options{.ease = findEase(),
                               .onComplete = {this, &InterpolateAction::onComplete},
                               .delay = getExpressionValue(delayReference).toNumber(),
                               .pingpong = pingpong,
                               .playCount = getExpressionValue(repeatCountReference).toInt32(),
                               .processMode = Tween::PROCESS_ONTICK,
                               .ignoreTimeScale = ownerRunsWhilePaused()};
    // Must come before the new tween is built: `keep` takes a set `_tween` to mean that a nested
    // run has already stored its own.
    disposeTween();
    const Value from = fromValueReference ? endValue(fromValueReference) : Value();
    const Value to = endValue(valueReference);
    // The expressions above may have destroyed this action, and then no tween may be built, as its
    // first write would still reach the property.
    if (!isDestroyed())
        keep(makeRef<Tween>(entity().get(), propertyReference, duration, from, to, options));
    return {};
}

void InterpolateAction::stop()
{
    // The stopped tween stays in `_tween`, so that the next run can dispose of it.
    if (_tween && !runtoCompletion)
        _tween->stop();
}

void InterpolateAction::destroy()
{
    // Comes first, so that the tween is gone before the expressions and the follow-up are.
    disposeTween();
    for (auto* expression :
         {&fromValueReference, &valueReference, &durationReference, &delayReference, &repeatCountReference})
        destroyAndDrop(*expression);
    ParentAction::destroy();
}

void InterpolateAction::setOwner(ITriggerComponent* owner)
{
    // The base goes first, so that `ownerRunsWhilePaused` asks the new owner. A tween already
    // under way takes over the answer as well.
    ParentAction::setOwner(owner);
    if (_tween)
        _tween->ignoreTimeScale = ownerRunsWhilePaused();
}

Ref<Function> InterpolateAction::findEase() const
{
    Ref<Function> ease = Easing::find(easingClass, easingFunction);
    if (!ease)
        Logger::warn(this, "execute", "There is no easing '{}' in '{}'; running linear.", easingFunction,
                     easingClass);
    // Null after the warning; an unknown name does not keep the tween from running.
    return ease;
}

Value InterpolateAction::endValue(const Ref<ExpressionReference>& expression) const
{
    const Value value = getExpressionValue(expression);
    // A point passes unchanged; every other value is turned into a number, so the tween gets no
    // third kind.
    return value.asPoint() ? value : Value(value.toNumber());
}

// A tween makes its first write while it is being built, and that can destroy this action or run it anew.
void InterpolateAction::keep(const Ref<Tween>& tween)
{
    // A nested run's tween is the newer one and wins; the tween of the outer run is disposed of
    // instead of replacing it.
    if (isDestroyed() || _tween)
        tween->dispose();
    else
        _tween = tween;
}

void InterpolateAction::disposeTween()
{
    // Clears the field before disposing, so that code reached from `dispose` finds no current
    // tween here.
    if (const Ref<Tween> tween = std::exchange(_tween, nullptr))
        tween->dispose();
}

} // namespace dve
