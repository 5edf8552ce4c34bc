/*
 * Runs the child from a timer instead of from execute, which only sets the timer up and starts it.
 * The timer is taken on the first run and reused later; its ticks call runAction and its
 * completion calls stopAction. While it runs, execute does nothing.
 */
#include "triggers/actions/flow/TimerAction.h"

namespace dve {

void TimerAction::describe(ClassBuilder<TimerAction>& type)
{
    type.named("com.orvane.dve.triggers.actions.TimerAction")
        .extends<BaseAction>()
        .field("intervalExpression", &TimerAction::intervalExpression)
        .field("repeatCount", &TimerAction::repeatCount)
        .field("limit", &TimerAction::limit)
        .field("runToCompletion", &TimerAction::runToCompletion)
        .property("action", &TimerAction::action, &TimerAction::setAction)
        .typeHint(IAction::interfaceName);
}

Value TimerAction::execute()
{
    if (isRunning())
        return {};
    const double milliseconds = getExpressionValue(intervalExpression).toNumber() * 1000;
    // Evaluating the expression can destroy this action, and a timer taken after that would not be
    // released by destroy.
    if (isDestroyed())
        return {};
    if (!_timer)
        takeTimer();
    if (owner() && owner()->component().isRegistered())
        _timer->setIgnoreTimeScale(owner()->runsWhilePaused());
    // The interval goes into one of two fields. For 2 seconds the delay is 2000 and the limit 0;
    // with limit set, the delay is 0 and the limit 2000.
    _timer->delay = limit ? 0 : milliseconds;
    _timer->limit = limit ? milliseconds : 0;
    _timer->repeatCount = toInt32(repeatCount);
    _timer->start();
    return {};
}

void TimerAction::stop()
{
    // With runToCompletion both the timer and the child are left going.
    if (isRunning() && !runToCompletion) {
        _timer->stop();
        stopAction();
    }
    ParentAction::stop();
}

void TimerAction::destroy()
{
    destroyAndDrop(_timer);
    destroyAndDrop(intervalExpression);
    ParentAction::destroy();
}

void TimerAction::takeTimer()
{
    // The signals are connected once per timer, here and not in execute, so a restart does not run
    // the child twice per tick.
    _timer = DVTimerObject::getInstance();
    _timer->onTickSignal.add({this, &TimerAction::runAction});
    _timer->onCompleteSignal.add({this, &TimerAction::stopAction});
}

} // namespace dve
