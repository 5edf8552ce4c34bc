#pragma once

#include "triggers/ConditionsRule.h"
#include "triggers/TickedTriggerComponent.h"
#include "vos/ConditionDataVO.h"

namespace dve {

/// Evaluates its conditions in every tick, and runs one of two lists of actions by the outcome.
///
/// One-time actions run when their list takes over from the other, persistent ones in every tick.
class RulesComponent final : public TickedTriggerComponent {
    DVE_CLASS(RulesComponent)

public:
    /// What runs while the conditions hold.
    const ActionList& actionsList() const { return _actionsList; }
    void setActionsList(ActionList actions);
    /// What runs while they do not.
    const ActionList& otherwiseActionsList() const { return _otherwiseActionsList; }
    void setOtherwiseActionsList(ActionList actions);

    /// Refuses an entry without data.
    void addCondition(const Ref<ConditionDataVO>& condition);
    /// Destroys the entry's data.
    void removeCondition(Ref<ConditionDataVO> condition);
    void addAction(const Ref<IAction>& action, bool otherwise = false);
    /// Destroys the action, whichever list holds it.
    void removeAction(Ref<IAction> action);

    void execute() override;
    void onTick(double deltaTime) override;

    Name conditionsRule = ConditionsRule::ALL;
    /// Without any, the rule always holds.
    std::vector<Ref<ConditionDataVO>> conditionsList;

private:
    void onAdd() override;
    void onRemove() override;

    bool adoptCondition(const ConditionDataVO& condition);
    bool conditionsHold() const;
    void runList(const ActionList& list, bool firstRun);
    void stopList(const ActionList& list);

    ActionList _actionsList;
    ActionList _otherwiseActionsList;
    /// Whether the main list's next run is its first since the conditions last failed.
    bool _initialRun = true;
    /// Whether the otherwise list's next run is its first since they last held.
    bool _initialStop = true;
};

} // namespace dve
