#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// The base of actions that own one other action: the child always has its parent's owner, and is destroyed
/// with it.
class ParentAction : public BaseAction {
public:
    using BaseAction::BaseAction;

    const Ref<IAction>& action() const { return _action; }
    void setAction(Ref<IAction> action);

    void destroy() override;
    void setOwner(ITriggerComponent* owner) override;

protected:
    void runAction() { runChild(_action); }
    void stopAction() { stopChild(_action); }

private:
    Ref<IAction> _action;
};

} // namespace dve
