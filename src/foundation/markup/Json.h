#pragma once

#include "foundation/values/Value.h"

namespace dve {

/// JSON text as plain objects, arrays and primitives, members in document order. Text that is malformed or
/// absurdly deep is a `FormatError`.
Value parseJson(std::string_view text);

enum class JsonLayout { Indented, OneLine };

/// Arrays become lists, and other objects their dynamic members; undefined and numbers that are not finite
/// become null. A cycle is a `FormatError`.
std::string toJson(const Value& value, JsonLayout layout = JsonLayout::Indented);

} // namespace dve
