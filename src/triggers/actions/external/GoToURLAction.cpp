/*
 * Evaluates the expression on the owner's entity and hands its text to the platform's browser. An
 * Error from either step is swallowed, so execute() still returns normally, and destroy() takes
 * the expression with it.
 */
#include "triggers/actions/external/GoToURLAction.h"

#include "platform/io/Browser.h"

namespace dve {

void GoToURLAction::describe(ClassBuilder<GoToURLAction>& type)
{
    type.named("com.orvane.dve.triggers.actions.GoToURLAction")
        .extends<BaseAction>()
        .field("urlExpression", &GoToURLAction::urlExpression);
}

Value GoToURLAction::execute()
{
    try {
        Browser::instance().open(getExpressionValue(urlExpression).toString());
    } catch (const Error&) {
        // An expression that fails gives no address.
    }
    return {};
}

void GoToURLAction::destroy()
{
    destroyAndDrop(urlExpression);
    BaseAction::destroy();
}

} // namespace dve
