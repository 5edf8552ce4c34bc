/*
 * Handles text as UTF-8 bytes and converts it by way of code points. The case and trimming helpers
 * touch ASCII characters alone, so multi-byte sequences pass through unchanged. Decoding and
 * encoding share one check for scalar values and put U+FFFD in place of what fails it; `toUtf16`
 * builds on the decoder and so meets valid code points only.
 */
#include "foundation/Strings.h"

#include <algorithm>
#include <array>
#include <bit>

namespace dve {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isScalarValue(char32_t codePoint)
{
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

std::string shiftLetters(std::string_view text, char from, char to)
{
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26)
            c = static_cast<char>(c - from + to);
    return result;
}

/// Takes one code point off the front of a text that is not empty.
char32_t takeCodePoint(std::string_view& text)
{
    static constexpr std::array<char32_t, 5> smallestOfLength = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    // A count of 1 is a continuation byte, which cannot lead.
    if (length == 1 || length > 4 || text.size() < length - 1)
        return replacementCharacter;

    // For E2 82 AC the length is 3 and the mask 0x0F leaves 2; the trailing bytes then give 0x82
    // and 0x20AC.
    char32_t codePoint = lead & (0x7FU >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return replacementCharacter;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 AF would give 0x2F, under the 0x80 that two bytes must reach.
    // Only success takes the trailing bytes off, so after a failure decoding resumes right behind
    // the lead.
    if (codePoint < smallestOfLength[length] || !isScalarValue(codePoint))
        return replacementCharacter;
    text.remove_prefix(length - 1);
    return codePoint;
}

} // namespace

std::string toLowerCase(std::string_view text)
{
    return shiftLetters(text, 'A', 'a');
}

std::string toUpperCase(std::string_view text)
{
    return shiftLetters(text, 'a', 'A');
}

std::string_view trimWhiteSpace(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    // With nothing left, the search gives npos, which wraps to 0 when one is added.
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    while (!text.empty())
        codePoints += takeCodePoint(text);
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t given : codePoints) {
        const char32_t codePoint = isScalarValue(given) ? given : replacementCharacter;
        const int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
        // The cast below keeps the low byte: for two trailing bytes, 0xFF80 >> 2 is 0x3FE0, so the
        // mark is 0xE0.
        const unsigned leadMark = trailing == 0 ? 0 : 0xFF80U >> trailing;
        text += static_cast<char>(leadMark | codePoint >> (6 * trailing));
        for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6)
            text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
    }
    return text;
}

std::u16string toUtf16(std::string_view text)
{
    std::u16string units;
    for (const char32_t codePoint : decodeUtf8(text)) {
        if (codePoint < 0x10000) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which gives the pair D83D DE00.
            units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

} // namespace dve
