#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Flips a property that holds a truth value, 0 or 1, or the text "true" or "false".
class TogglePropertyAction : public BaseAction {
    DVE_CLASS(TogglePropertyAction)

public:
    Value execute() override;
    void destroy() override;

    Ref<PropertyReference> propertyReference;
};

} // namespace dve
