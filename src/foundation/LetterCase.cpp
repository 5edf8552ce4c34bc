/*
 * Changes case by decoding UTF-8, mapping each code point through one fixed locale and encoding
 * the result, so malformed bytes come back as U+FFFD.
 */
#include "foundation/LetterCase.h"

#include "foundation/Strings.h"

#include <locale>

namespace dve {

namespace {

/// Not the user's locale: a name must mean the same on every machine.
const std::locale& unicodeLocale()
{
    static const std::locale locale = [] {
        try {
            return std::locale(std::locale::classic(), "C.UTF-8", std::locale::ctype);
        } catch (const std::runtime_error&) {
            // The constructor throws where the system has no C.UTF-8; with the classic locale,
            // letters outside ASCII may keep their case.
            return std::locale::classic();
        }
    }();
    return locale;
}

std::string mapLetters(std::string_view text, wchar_t (*map)(wchar_t, const std::locale&))
{
    std::u32string codePoints = decodeUtf8(text);
    for (char32_t& codePoint : codePoints)
        codePoint = map(static_cast<wchar_t>(codePoint), unicodeLocale());
    return encodeUtf8(codePoints);
}

} // namespace

std::string toUnicodeLowerCase(std::string_view text)
{
    return mapLetters(text, std::tolower<wchar_t>);
}

std::string toUnicodeUpperCase(std::string_view text)
{
    return mapLetters(text, std::toupper<wchar_t>);
}

} // namespace dve
