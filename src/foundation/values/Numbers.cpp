/*
 * Converts between doubles, integers and text by the ECMA-262 rules. Printing takes the shortest
 * digits from the standard library and places the decimal point itself. Reading trims white space,
 * tells hexadecimal from decimal and strips a decimal's sign; the characters are checked before
 * parsing, because the standard parser accepts more than these rules do.
 */
#include "foundation/values/Numbers.h"

#include "foundation/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace dve {

namespace {

/// A positive number as its shortest digits and the count of them that stand before the decimal point.
struct Decimal {
    std::string digits;
    int pointPosition;
};

Decimal shortestDecimal(double number)
{
    std::array<char, 32> buffer{};
    std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::scientific);
    const std::string_view text(buffer.data());
    const std::size_t exponentMark = text.find('e');

    std::string digits(text.substr(0, exponentMark));
    std::erase(digits, '.');
    // The exponent counts from behind the first digit, hence the 1 added: 1234.5 prints as
    // "1.2345e+03" and gives "12345" with the point at 4, while 0.05 gives "5" and -1.
    return {digits, std::stoi(std::string(text.substr(exponentMark + 1))) + 1};
}

/// Whether a decimal that no double can hold is too large, and not too small.
bool overflows(std::string_view decimal)
{
    const std::size_t mark = std::min(decimal.find_first_of("eE"), decimal.size());
    const std::string_view mantissa = decimal.substr(0, mark);
    const auto point = static_cast<double>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<double>(mantissa.find_first_of("123456789"));
    const double exponent = mark < decimal.size() ? stringToNumber(decimal.substr(mark + 1)) : 0;
    // Only the sign matters: "1e400" gives 1 - 0 + 400, too large, and "1e-400" gives 1 - 0 - 400,
    // too small.
    return point - firstDigit + exponent > 0;
}

double readUnsigned(std::string_view text, std::chars_format format)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format);
    // Leftover characters, as in "12px", give NaN. The empty text behind a bare "0x" leaves none
    // over, so the error is checked too.
    if (end != text.data() + text.size() || error == std::errc::invalid_argument)
        return notANumber;
    if (error == std::errc::result_out_of_range)
        return format == std::chars_format::hex || overflows(text) ? infinity : 0;
    return number;
}

double readDecimal(std::string_view text)
{
    if (text == "Infinity")
        return infinity;
    // The parser by itself would also take a minus sign, "inf" and "nan".
    const bool startsAsNumber = text.find_first_of("0123456789.") == 0;
    return startsAsNumber ? readUnsigned(text, std::chars_format::general) : notANumber;
}

} // namespace

std::uint32_t toUint32(double number)
{
    if (!std::isfinite(number))
        return 0;
    // The remainder keeps its sign and fits 64 bits; the unsigned cast then wraps it, so -1 gives
    // 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 4294967296.0)));
}

std::int64_t toInt64(double number)
{
    constexpr double limit = 9007199254740992.0;
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(std::clamp(number, -limit, limit));
}

double roundHalfUp(double number)
{
    const double below = std::floor(number);
    // The sign survives a zero result: -0.3 gives -0. Adding 0.5 before the floor would turn
    // 0.49999999999999994 into 1.
    return std::copysign(number - below >= 0.5 ? below + 1 : below, number);
}

std::string numberToString(double number)
{
    // Negative zero ends here too and prints as "0".
    if (isInt32(number))
        return std::to_string(toInt32(number));
    if (std::isnan(number))
        return "NaN";
    if (number < 0)
        return "-" + numberToString(-number);
    if (std::isinf(number))
        return "Infinity";

    auto [digits, point] = shortestDecimal(number);
    const auto count = static_cast<int>(digits.size());
    // 1e21 has its point at 22 and prints as "1e+21"; 0.0000001 has it at -6 and prints as "1e-7".
    if (point > 21 || point <= -6)
        return fmt::format("{}e{:+}", count > 1 ? digits.insert(1, ".") : digits, point - 1);
    if (point <= 0)
        return "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    if (point >= count)
        return digits.append(static_cast<std::size_t>(point - count), '0');
    return digits.insert(static_cast<std::size_t>(point), ".");
}

double stringToNumber(std::string_view text)
{
    text = trimWhiteSpace(text);
    if (text.empty())
        return 0;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // The hexadecimal format of the parser would also accept a point and a "p" exponent.
        const bool onlyDigits = text.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos;
        return onlyDigits ? readUnsigned(text.substr(2), std::chars_format::hex) : notANumber;
    }
    if (text.front() == '-')
        return -readDecimal(text.substr(1));
    return readDecimal(text.front() == '+' ? text.substr(1) : text);
}

} // namespace dve
