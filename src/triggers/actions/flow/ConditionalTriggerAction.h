#pragma once

#include "triggers/ConditionsRule.h"
#include "triggers/actions/flow/GroupTriggerAction.h"

namespace dve {

/// A group that runs only when conditions of its own hold.
class ConditionalTriggerAction : public GroupTriggerAction {
    DVE_CLASS(ConditionalTriggerAction)

public:
    Value execute() override;
    void destroy() override;
    void setOwner(ITriggerComponent* owner) override;

    /// Of an empty list, "ALL" hold and "ANY" does not.
    Name conditionsRule = ConditionsRule::ALL;
    /// Those that have no owner are given the action's entity.
    std::vector<Ref<IConditionData>> conditionsList;

private:
    void adoptConditions() const;
};

} // namespace dve
