#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dve {

/// The words of a console line: runs of characters other than white space and quotes, and texts in single or
/// double quotes, without them. A quote that has no partner only separates.
std::vector<std::string> splitIntoWords(std::string_view line);

} // namespace dve
