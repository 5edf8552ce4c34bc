#pragma once

#include "foundation/values/DynamicObject.h"

/// The constants and functions that every expression can use.
namespace dve::ExpressionUtils {

/// The standard math library, each member under its own name.
void importStaticMethods(DynamicObject& globals);

/// The engine's own functions. Its `abs` and `floor` replace those of the math library.
void importBuiltIns(DynamicObject& globals);

} // namespace dve::ExpressionUtils
