#pragma once

#include "foundation/values/Value.h"

namespace dve {

/// `Game.CurrentActionData`, through which an action hands values to the expressions of its children.
struct CurrentActionData {
    static void set(Name key, const Value& value);
    static void erase(Name key);
};

} // namespace dve
