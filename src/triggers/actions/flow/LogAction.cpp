/*
 * Evaluates an expression on each run and prints the result, without stopping or delaying
 * anything.
 */
#include "triggers/actions/flow/LogAction.h"

#include "engine/debug/Logger.h"

namespace dve {

void LogAction::describe(ClassBuilder<LogAction>& type)
{
    type.named("com.orvane.dve.triggers.actions.LogAction")
        .extends<BaseAction>()
        .field("statementExpression", &LogAction::statementExpression);
}

Value LogAction::execute()
{
    // Without an expression nothing is printed, not even an empty line.
    if (statementExpression)
        Logger::print(this, "{}", getExpressionValue(statementExpression));
    return {};
}

void LogAction::destroy()
{
    destroyAndDrop(statementExpression);
    BaseAction::destroy();
}

} // namespace dve
