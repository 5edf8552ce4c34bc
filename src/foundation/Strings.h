#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dve {

/// Changes the case of ASCII letters only.
std::string toLowerCase(std::string_view text);
std::string toUpperCase(std::string_view text);

/// The text without ASCII white space at either end.
std::string_view trimWhiteSpace(std::string_view text);

/// The pieces between the separators, empty ones included; never an empty list.
std::vector<std::string> split(std::string_view text, char separator);

/// The code points of UTF-8 text. Each byte that starts no valid sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

/// The text in 16-bit code units, by which scripts measure and order texts.
std::u16string toUtf16(std::string_view text);

} // namespace dve
