/*
 * Hands the owner down to the child whenever either is set, and destroys the child before the
 * base's own teardown.
 */
#include "triggers/actions/ParentAction.h"

namespace dve {

void ParentAction::setAction(Ref<IAction> action)
{
    _action = std::move(action);
    adoptChild(_action);
}

void ParentAction::destroy()
{
    destroyAndDrop(_action);
    BaseAction::destroy();
}

void ParentAction::setOwner(ITriggerComponent* owner)
{
    BaseAction::setOwner(owner);
    adoptChild(_action);
}

} // namespace dve
