#pragma once

#include "triggers/ActionList.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

/// Runs several actions in order, whatever their type.
class GroupTriggerAction : public BaseAction {
    DVE_CLASS(GroupTriggerAction)

public:
    Value execute() override;
    /// The actions have their owner at once, so that what they check of their file is said as it is built.
    void setOwner(ITriggerComponent* owner) override;
    void stop() override;
    void destroy() override;

    ActionList actionsList;
};

} // namespace dve
