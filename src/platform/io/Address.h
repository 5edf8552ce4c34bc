#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dve {

using FormVariables = std::vector<std::pair<std::string, std::string>>;

/// Whether a location names a scheme ("ftp://…"), and so is no path.
bool isAddress(std::string_view location);
/// Whether an address is one that the program may reach: http or https, with no control characters.
bool isWebAddress(std::string_view address);

/// Every byte but letters, digits and "-._~" as "%XX".
std::string percentEncode(std::string_view text);
/// "name=value&other=value", percent-encoded.
std::string encodeForm(const FormVariables& variables);
/// The address with more in its query, ahead of any fragment.
std::string appendQuery(std::string_view address, std::string_view query);

} // namespace dve
