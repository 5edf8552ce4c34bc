/*
 * Destroys the group named by groupName or the action's own entity, then the action itself,
 * whether or not a target was found.
 */
#include "triggers/actions/entities/DestroyAction.h"

#include "engine/DVE.h"
#include "engine/core/objects/DVGroup.h"

namespace dve {

void DestroyAction::describe(ClassBuilder<DestroyAction>& type)
{
    type.named("com.orvane.dve.triggers.actions.DestroyAction")
        .extends<BaseAction>()
        .field("deleteGroup", &DestroyAction::deleteGroup)
        .field("groupName", &DestroyAction::groupName);
}

Value DestroyAction::execute()
{
    // Destroying the target can drop the last other reference to this action, which still has to
    // run its own destroy().
    const Ref<Object> keepAlive = this;
    if (deleteGroup) {
        const Ref<DVGroup> group = dynamic_cast<DVGroup*>(DVE::lookup(groupName));
        if (group && group != DVE::rootGroup())
            group->destroy();
    } else if (const Ref<IEntity> target = entity()) {
        target->destroy();
    }
    destroy();
    return {};
}

} // namespace dve
