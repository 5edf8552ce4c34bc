/*
 * Tests a list of conditions in each tick while registered, and runs the main list when they hold
 * and the otherwise list when they do not. Two flags mark the change of sides: each branch of
 * execute lowers its own and raises the other's, so one-time actions get one run per change.
 * Conditions and actions receive their owner when they are added and again at registration.
 * Removal destroys the contents of all three lists.
 */
#include "triggers/RulesComponent.h"

#include "engine/debug/Logger.h"
#include "engine/util/Ownership.h"
#include "foundation/Lists.h"

namespace dve {

void RulesComponent::describe(ClassBuilder<RulesComponent>& type)
{
    using Self = RulesComponent;
    type.named("com.orvane.dve.triggers.RulesComponent")
        .extends<TickedComponent>()
        .field("conditionsRule", &Self::conditionsRule)
        .oneOf({"ALL", "ANY"})
        .editorData("inspectable", "false")
        .field("conditionsList", &Self::conditionsList)
        .editorData("inspectable", "false")
        .property("actionsList", &Self::actionsList, &Self::setActionsList)
        .editorData("inspectable", "false")
        .property("otherwiseActionsList", &Self::otherwiseActionsList, &Self::setOtherwiseActionsList)
        .editorData("inspectable", "false");
    describeTrigger(type);
}

void RulesComponent::setActionsList(ActionList actions)
{
    _actionsList = std::move(actions);
    setOwnerOfActions(_actionsList, this);
}

void RulesComponent::setOtherwiseActionsList(ActionList actions)
{
    _otherwiseActionsList = std::move(actions);
    setOwnerOfActions(_otherwiseActionsList, this);
}

void RulesComponent::addCondition(const Ref<ConditionDataVO>& condition)
{
    // The condition gets its entity before it enters the list, and an entry that is refused never
    // gets in.
    if (condition && adoptCondition(*condition))
        conditionsList.push_back(condition);
}

void RulesComponent::removeCondition(Ref<ConditionDataVO> condition)
{
    if (condition && eraseLast(conditionsList, condition))
        condition->destroy();
}

void RulesComponent::addAction(const Ref<IAction>& action, bool otherwise)
{
    if (!action)
        return;
    (otherwise ? _otherwiseActionsList : _actionsList).push_back(action);
    action->setOwner(this);
}

void RulesComponent::removeAction(Ref<IAction> action)
{
    // The otherwise list is searched only when the main list does not hold the action.
    if (action && (eraseLast(_actionsList, action) || eraseLast(_otherwiseActionsList, action)))
        action->destroy();
}

void RulesComponent::onTick(double)
{
    if (isRegistered())
        execute();
}

void RulesComponent::execute()
{
    const Ref<Object> keepAlive = this;
    // The edge is taken before its list runs: a fault in the list ends the step, and the next step is not
    // taken for that edge again.
    if (conditionsHold()) {
        // For the outcomes true, true, false, false, the main list runs with firstRun true, then
        // false; the otherwise list then does the same. The otherwise list is stopped in each step
        // that holds, the main list only in the first step that fails.
        stopList(_otherwiseActionsList);
        _initialStop = true;
        runList(_actionsList, std::exchange(_initialRun, false));
    } else {
        const bool firstStop = std::exchange(_initialStop, false);
        _initialRun = true;
        runList(_otherwiseActionsList, firstStop);
        if (firstStop)
            stopList(_actionsList);
    }
}

void RulesComponent::onAdd()
{
    TickedComponent::onAdd();
    // Entries may have been added before there was an entity to give them. The answer is ignored
    // here, so an entry without data stays in the list and is skipped when the rule is evaluated.
    for (const auto& condition : conditionsList)
        if (condition)
            adoptCondition(*condition);
    setOwnerOfActions(_actionsList, this);
    setOwnerOfActions(_otherwiseActionsList, this);
}

void RulesComponent::onRemove()
{
    TickedComponent::onRemove();
    destroyAndDrop(conditionsList);
    destroyAndDrop(_actionsList);
    destroyAndDrop(_otherwiseActionsList);
}

bool RulesComponent::adoptCondition(const ConditionDataVO& condition)
{
    if (!condition.data) {
        Logger::error(this, "addCondition",
                      "A rule condition needs to have data to be evaluated. Data is missing!");
        return false;
    }
    // Before registration there is no entity yet; onAdd comes through here again and sets it.
    if (owner())
        condition.data->setOwner(owner());
    return true;
}

bool RulesComponent::conditionsHold() const
{
    const auto dataOf = [](const Ref<ConditionDataVO>& entry) { return entry ? entry->data : nullptr; };
    // The empty list is tested first, because holds would answer false for it under ANY. Entries
    // that are null or lack data give null and do not count.
    return conditionsList.empty() || ConditionsRule::holds(conditionsRule, conditionsList, dataOf);
}

void RulesComponent::runList(const ActionList& list, bool firstRun)
{
    forEachAction(list, [&](IAction& action) {
        // The owner is set before each run, so an action that was given another owner in the
        // meantime still runs for this component.
        action.setOwner(this);
        runIfDue(action, firstRun);
    });
}

void RulesComponent::stopList(const ActionList& list)
{
    forEachAction(list, [this](IAction& action) {
        action.stop();
        // The result goes with the stopped action; stopping an empty list leaves the last result
        // as it was.
        _lastReturn = {};
    });
}

} // namespace dve
