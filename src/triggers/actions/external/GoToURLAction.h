#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Opens a web page in the browser. It never fails: a missing or refused address opens nothing.
class GoToURLAction : public BaseAction {
    DVE_CLASS(GoToURLAction)

public:
    Value execute() override;
    void destroy() override;

    Ref<ExpressionReference> urlExpression;
};

} // namespace dve
