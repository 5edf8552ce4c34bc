#pragma once

#include "triggers/ActionList.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

/// Runs several actions in order, whatever their type.
class GroupTriggerAction : public BaseAction {
    DVE_CLASS(GroupTriggerAction)

public:
    Value execute() override;
    void stop() override;
    void destroy() override;

    ActionList actionsList;
};

} // namespace dve
