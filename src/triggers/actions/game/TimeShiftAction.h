#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Sets the time scale in every tick while its list runs, and leaves it there afterwards.
class TimeShiftAction : public BaseAction {
    DVE_CLASS(TimeShiftAction)

public:
    TimeShiftAction() : BaseAction(ActionType::PERSISTANT) {}

    Value execute() override;

    /// A value that is not a finite number is ignored.
    Ref<ExpressionReference> timeScaleExpression = makeRef<ExpressionReference>("1");
};

} // namespace dve
