/*
 * Classifies addresses and builds query strings, working on bytes alone. encodeForm passes names
 * and values through percentEncode, while appendQuery inserts its query as it stands, so that must
 * be encoded beforehand.
 */
#include "platform/io/Address.h"

#include "foundation/Strings.h"

#include <algorithm>
#include <fmt/format.h>

namespace dve {

namespace {

bool isUnreserved(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') ||
           std::string_view("-._~").find(character) != std::string_view::npos;
}

} // namespace

bool isAddress(std::string_view location)
{
    const std::size_t schemeEnd = location.find("://");
    return schemeEnd != std::string_view::npos && location.find('/') > schemeEnd;
}

bool isWebAddress(std::string_view address)
{
    const std::string lowered = toLowerCase(address);
    // The bytes are taken as unsigned, since a signed char would make those of UTF-8 text negative
    // and so count them as control characters.
    return (lowered.starts_with("http://") || lowered.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
}

std::string percentEncode(std::string_view text)
{
    std::string encoded;
    for (const char character : text) {
        // A space becomes "%20", not "+", and a "%" becomes "%25", so encoding a text twice
        // changes it again.
        if (isUnreserved(character))
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return encoded;
}

std::string encodeForm(const FormVariables& variables)
{
    std::string form;
    for (const auto& [name, value] : variables)
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", percentEncode(name), percentEncode(value));
    return form;
}

std::string appendQuery(std::string_view address, std::string_view query)
{
    if (query.empty())
        return std::string(address);
    const std::string_view front = address.substr(0, address.find('#'));
    const char separator = front.find('?') == std::string_view::npos ? '?' : '&';
    return fmt::format("{}{}{}{}", front, separator, query, address.substr(front.size()));
}

} // namespace dve
