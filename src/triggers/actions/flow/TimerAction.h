#pragma once

#include "engine/core/loop/DVTimerObject.h"
#include "triggers/actions/ParentAction.h"

namespace dve {

/// Runs its child later, and perhaps repeatedly, and stops it when the timer completes.
///
/// The timer's first tick is the one after its start, so even an interval of 0 waits for a tick.
class TimerAction : public ParentAction {
    DVE_CLASS(TimerAction)

public:
    /// Starts the timer, unless it is running.
    Value execute() override;
    void stop() override;
    void destroy() override;

    /// In seconds; read at each start.
    Ref<ExpressionReference> intervalExpression;
    /// How often the timer fires; 0 means without end.
    double repeatCount = 0;
    /// Makes the timer fire in every tick during the interval, instead of after it.
    bool limit = false;
    /// Lets a running timer go on after `stop`.
    bool runToCompletion = false;

private:
    bool isRunning() const { return _timer && _timer->running(); }
    void takeTimer();

    Ref<DVTimerObject> _timer;
};

} // namespace dve
