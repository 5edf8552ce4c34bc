#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// The categories under which an editor lists conditions. Nothing reads them while the game runs.
class ConditionType final : public Object {
    DVE_CLASS(ConditionType)

public:
    static inline const Name EVENT{"EVENT"};
    static inline const Name PROPERTY_CHANGED{"PROPERTY_CHANGED"};
    static inline const Name EXPRESSION_VALUE{"EXPRESSION_VALUE"};
    static inline const Name KEYBOARD_INPUT{"KEYBOARD_INPUT"};
    static inline const Name CONTROLLER_INPUT{"CONTROLLER_INPUT"};
};

} // namespace dve
