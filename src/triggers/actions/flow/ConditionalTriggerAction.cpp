/*
 * Puts a condition test in front of the inherited group: execute asks ConditionsRule about the
 * list and lets GroupTriggerAction run the children only if it holds. Conditions need an owner
 * before they are tested, so both setOwner and execute call adoptConditions.
 */
#include "triggers/actions/flow/ConditionalTriggerAction.h"

namespace dve {

void ConditionalTriggerAction::describe(ClassBuilder<ConditionalTriggerAction>& type)
{
    type.named("com.orvane.dve.triggers.actions.ConditionalTriggerAction")
        .extends<GroupTriggerAction>()
        .field("conditionsRule", &ConditionalTriggerAction::conditionsRule)
        .oneOf({"ALL", "ANY"})
        .field("conditionsList", &ConditionalTriggerAction::conditionsList);
}

Value ConditionalTriggerAction::execute()
{
    // Repeated on each run for conditions that were added, or an entity that became available,
    // after setOwner.
    adoptConditions();
    if (ConditionsRule::holds(conditionsRule, conditionsList))
        GroupTriggerAction::execute();
    clearStopped();
    return {};
}

void ConditionalTriggerAction::destroy()
{
    GroupTriggerAction::destroy();
    destroyAndDrop(conditionsList);
}

void ConditionalTriggerAction::setOwner(ITriggerComponent* owner)
{
    GroupTriggerAction::setOwner(owner);
    // A condition that latches an event must be listening before the first run.
    adoptConditions();
}

void ConditionalTriggerAction::adoptConditions() const
{
    // Conditions that already have an owner are skipped, so repeated calls change nothing for
    // them.
    if (const Ref<IEntity> target = entity())
        for (const auto& condition : conditionsList)
            if (condition && !condition->owner())
                condition->setOwner(target.get());
}

} // namespace dve
