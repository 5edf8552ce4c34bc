/*
 * Passes execute, stop and destroy on to a list of child actions, which share the group's owner.
 */
#include "triggers/actions/flow/GroupTriggerAction.h"

namespace dve {

void GroupTriggerAction::describe(ClassBuilder<GroupTriggerAction>& type)
{
    type.named("com.orvane.dve.triggers.actions.GroupTriggerAction")
        .extends<BaseAction>()
        .field("actionsList", &GroupTriggerAction::actionsList);
}

Value GroupTriggerAction::execute()
{
    forEachAction(actionsList, [this](IAction& child) {
        // Set right before each run, so a child added to the list later also has the owner when it
        // executes.
        child.setOwner(owner());
        child.execute();
    });
    return {};
}

void GroupTriggerAction::stop()
{
    stopActions(actionsList);
    BaseAction::stop();
}

void GroupTriggerAction::destroy()
{
    BaseAction::destroy();
    destroyAndDrop(actionsList);
}

} // namespace dve
