#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

using Parameters = std::map<std::string, std::string>;

/// Replaces each "{...}" by the parameter that it names, or by the value of the arithmetic that it holds.
std::string fillIn(std::string_view text, const Parameters& parameters);

} // namespace bake
