#pragma once

#include "triggers/actions/ParentAction.h"

namespace dve {

/// Runs its child a number of times, counting from 0 in `Game.CurrentActionData.index`.
class LoopAction : public ParentAction {
    DVE_CLASS(LoopAction)

public:
    Value execute() override;
    void updateGlobalExpressionProperty() override;
    void clearGlobalExpressionProperty() override;
    void stop() override;
    void destroy() override;

    /// A fraction counts as one more run.
    Ref<ExpressionReference> repeatCountExpression;
};

} // namespace dve
