#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Conversions of numbers as ECMA-262 defines them. NaN is routine here, so a double never becomes an integer
// by a plain cast.

namespace dve {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();

/// Cuts toward zero and wraps to 32 bits; NaN and the infinities give 0.
std::uint32_t toUint32(double number);

inline std::int32_t toInt32(double number)
{
    if (number > -2147483649.0 && number < 2147483648.0) [[likely]]
        return static_cast<std::int32_t>(number);
    return static_cast<std::int32_t>(toUint32(number));
}

/// Cuts toward zero and saturates at the range in which doubles are exact; NaN gives 0.
std::int64_t toInt64(double number);

/// Whether the number is whole and fits 32 signed bits.
inline bool isInt32(double number)
{
    return toInt32(number) == number;
}

/// The nearest whole number, halves going up: -2.5 gives -2.
double roundHalfUp(double number);

/// The shortest text that reads back as the same number: "950", "0.30000000000000004", "1e+21", "NaN".
std::string numberToString(double number);

/// Reads a decimal or "0x" number, ignoring white space around it. No text gives 0, any other NaN.
double stringToNumber(std::string_view text);

} // namespace dve
