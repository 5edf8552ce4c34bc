/*
 * Evaluates the expression on each run and applies the result as the time scale of the process
 * manager.
 */
#include "triggers/actions/game/TimeShiftAction.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"

namespace dve {

void TimeShiftAction::describe(ClassBuilder<TimeShiftAction>& type)
{
    type.named("com.dorvik.triggers.actions.TimeShiftAction")
        .extends<BaseAction>()
        .field("timeScaleExpression", &TimeShiftAction::timeScaleExpression);
}

Value TimeShiftAction::execute()
{
    // NaN or an infinity leaves the current scale in force; 0 and negative numbers are finite and
    // are passed on.
    if (const double scale = getExpressionValue(timeScaleExpression).toNumber(); std::isfinite(scale))
        DVE::processManager().setTimeScale(scale);
    return {};
}

} // namespace dve
