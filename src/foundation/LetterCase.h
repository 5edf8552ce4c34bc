#pragma once

#include <string>
#include <string_view>

namespace dve {

/// These change the case of letters of any script, one code point for one; Strings.h has the ASCII forms.
std::string toUnicodeLowerCase(std::string_view text);
std::string toUnicodeUpperCase(std::string_view text);

} // namespace dve
