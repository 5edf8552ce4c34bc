#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Prints the value of an expression to the log.
class LogAction : public BaseAction {
    DVE_CLASS(LogAction)

public:
    Value execute() override;
    void destroy() override;

    Ref<ExpressionReference> statementExpression;
};

} // namespace dve
