/*
 * Runs the child repeatedly within a single execute call, publishing the pass number under a
 * shared key before each pass. The key is set to 0 by updateGlobalExpressionProperty and removed
 * again on stop and destroy.
 */
#include "triggers/actions/flow/LoopAction.h"

#include "engine/debug/Logger.h"
#include "triggers/actions/CurrentActionData.h"

namespace dve {

namespace {

const Name indexKey("index");

} // namespace

void LoopAction::describe(ClassBuilder<LoopAction>& type)
{
    type.named("com.orvane.dve.triggers.actions.LoopAction")
        .extends<BaseAction>()
        .field("repeatCountExpression", &LoopAction::repeatCountExpression)
        .property("action", &LoopAction::action, &LoopAction::setAction)
        .typeHint(IAction::interfaceName);
}

Value LoopAction::execute()
{
    if (!repeatCountExpression || !action())
        return {};
    const double count = getExpressionValue(repeatCountExpression).toNumber();
    // Keeps the int counter below from overflowing. A count that is NaN passes this test, but then
    // fails index < count at once, so the child does not run; the same goes for 0 and negative
    // counts.
    if (count > std::numeric_limits<int>::max()) {
        Logger::error(this, "execute", "Cannot loop {} times.", Value(count));
        return {};
    }
    // The count stays a double: 2.5 gives the passes 0, 1 and 2. The child may destroy this
    // action, which ends the loop before the next pass.
    for (int index = 0; index < count && !isDestroyed(); ++index) {
        // Written anew in each pass, because a loop nested in the child uses the same key.
        CurrentActionData::set(indexKey, index);
        runAction();
    }
    return {};
}

void LoopAction::updateGlobalExpressionProperty()
{
    CurrentActionData::set(indexKey, 0);
}

void LoopAction::clearGlobalExpressionProperty()
{
    CurrentActionData::erase(indexKey);
}

void LoopAction::stop()
{
    stopAction();
    clearGlobalExpressionProperty();
    ParentAction::stop();
}

void LoopAction::destroy()
{
    destroyAndDrop(repeatCountExpression);
    clearGlobalExpressionProperty();
    ParentAction::destroy();
}

} // namespace dve
