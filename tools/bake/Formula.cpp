/*
 * Replaces the parts of a text that stand in braces with parameter values or computed numbers.
 * fillIn finds a pair of braces and valueOf first tries the content as a parameter's name, so that
 * values which are not numbers pass through unchanged; failing that, Formula parses it as
 * arithmetic. The parser eats _rest from the front, with one method for each level of precedence,
 * while _text stays whole for the error messages.
 */
#include "Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace bake {
namespace {

/// Scatters things over 0..1, the same way at every baking.
double noise(double seed)
{
    // Seeds are told apart to a thousandth: 0.5 starts the generator at 500, and 0.5001 gives the
    // same result.
    std::mt19937 generator(static_cast<unsigned>(std::lround(seed * 1000)));
    return static_cast<double>(generator()) / std::mt19937::max();
}

/// Evaluates + - * /, brackets, parameters and a few functions by recursive descent.
class Formula {
public:
    Formula(std::string_view text, const Parameters& parameters)
        : _text(text), _rest(text), _parameters(parameters)
    {
    }

    double value()
    {
        // The last take() inside sum() has skipped trailing spaces, so anything left over is a
        // mistake: "2 3" fails instead of counting as 2.
        const double result = sum();
        if (!_rest.empty()) {
            fail("unexpected text");
        }
        return result;
    }

private:
    double sum()
    {
        double result = product();
        // A loop, not recursion, keeps subtraction going from left to right: 7 - 2 - 1 is 4, not
        // 6.
        while (const char sign = take("+-")) {
            result += sign == '+' ? product() : -product();
        }
        return result;
    }

    double product()
    {
        double result = factor();
        while (const char sign = take("*/")) {
            // Division multiplies by the reciprocal, so a zero divisor gives infinity or NaN and
            // no exception.
            result *= sign == '*' ? factor() : 1 / factor();
        }
        return result;
    }

    double factor()
    {
        // Besides looking for a minus, this skips leading spaces, which neither name() nor
        // from_chars would do.
        if (take("-")) {
            return -factor();
        }
        if (take("(")) {
            return bracketed();
        }
        const std::string word = name();
        if (word.empty()) {
            return number();
        }
        // A word with a bracket after it is a function, any other a parameter.
        return take("(") ? call(word, bracketed()) : parameter(word);
    }

    // Expects the opening bracket to be consumed already, and consumes the closing one.
    double bracketed()
    {
        const double result = sum();
        if (!take(")")) {
            fail("missing )");
        }
        return result;
    }

    double number()
    {
        double result = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), result);
        if (error != std::errc()) {
            fail("missing number");
        }
        _rest.remove_prefix(end - _rest.data());
        return result;
    }

    std::string name()
    {
        // Stops at the first character that is not a letter, so a parameter called x1 works alone
        // as {x1}, through valueOf, but not within a larger formula.
        const auto end = std::ranges::find_if_not(_rest, [](unsigned char c) { return std::isalpha(c); });
        const std::string word(_rest.begin(), end);
        _rest.remove_prefix(word.size());
        return word;
    }

    /// Consumes the next sign if it is one of the given ones; 0 otherwise.
    char take(std::string_view signs)
    {
        // With nothing but spaces left the search gives npos, which min() cuts down to the
        // remaining length.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        if (_rest.empty() || signs.find(_rest.front()) == std::string_view::npos) {
            return 0;
        }
        const char sign = _rest.front();
        _rest.remove_prefix(1);
        return sign;
    }

    double parameter(const std::string& word) const
    {
        const auto found = _parameters.find(word);
        if (found == _parameters.end()) {
            fail("no parameter " + word);
        }
        // The value must begin with a number, or stod throws; what follows the number is ignored,
        // so "10px" counts as 10.
        return std::stod(found->second);
    }

    double call(const std::string& function, double argument) const
    {
        // Degrees, like SVG's own rotate().
        const double radians = argument * std::numbers::pi / 180;
        if (function == "sin") {
            return std::sin(radians);
        }
        if (function == "cos") {
            return std::cos(radians);
        }
        if (function == "noise") {
            return noise(argument);
        }
        fail("no function " + function);
    }

    [[noreturn]] void fail(const std::string& problem) const
    {
        throw std::runtime_error(fmt::format("{} in {{{}}}", problem, _text));
    }

    std::string_view _text;
    std::string_view _rest;
    const Parameters& _parameters;
};

std::string valueOf(std::string_view formula, const Parameters& parameters)
{
    const auto found = parameters.find(std::string(formula));
    // Six significant digits: 1/3 becomes 0.333333.
    return found != parameters.end() ? found->second
                                     : fmt::format("{:g}", Formula(formula, parameters).value());
}

} // namespace

std::string fillIn(std::string_view text, const Parameters& parameters)
{
    const size_t open = text.find('{');
    // If there is no opening brace, this search starts at npos and finds nothing either, so one
    // test covers both cases. Text with an unclosed brace comes back as it is.
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) {
        return std::string(text);
    }
    // The recursion goes over the text after the brace, so an inserted value is not itself
    // searched for braces.
    return std::string(text.substr(0, open)) + valueOf(text.substr(open + 1, close - open - 1), parameters) +
           fillIn(text.substr(close + 1), parameters);
}

} // namespace bake
