/*
 * Fills a globals object with the constants and functions that expressions call by name. Both
 * public functions write into the same members through importFunction, so importBuiltIns has to
 * run after importStaticMethods for its integer abs and floor to be the ones that stay. The
 * helpers above them hold the arithmetic where the C++ library gives another answer than
 * expressions expect, mainly for NaN, signed zeros and rounding.
 */
#include "engine/scripting/ExpressionUtils.h"

#include "engine/DVUtil.h"
#include "foundation/reflection/Reflection.h"
#include "platform/stage/DeviceInfo.h"
#include "platform/stage/Random.h"

#include <cmath>
#include <numbers>

namespace dve::ExpressionUtils {

namespace {

// The name serves both as the member's key and as the function's own name. The defaults stand in
// for arguments that a call leaves out, as with the last one of percentOfRange and roundTo.
template <class Callable>
void importFunction(DynamicObject& globals, Name name, Callable callable, std::vector<Value> defaults = {})
{
    globals.members().set(name, makeFunction(name, callable, std::move(defaults)));
}

// Unlike their namesakes in C++, these let NaN through and tell the two zeros apart.
double maximum(double a, double b)
{
    // A NaN in b needs no test: both comparisons with it fail, so b is returned. For 0 and -0 the
    // sign of b decides, and the result is 0 in either order.
    return std::isnan(a) || a > b || (a == b && std::signbit(b)) ? a : b;
}

double minimum(double a, double b)
{
    // Negating both sides reuses the rules for NaN and zeros: 0 and -0 become -0 and 0, whose
    // maximum 0 is negated to -0.
    return -maximum(-a, -b);
}

// The starting value is also the result for an empty argument list, so max() gives -infinity and
// min() gives infinity. Once a NaN is picked it stays to the end.
template <double (*pick)(double, double)>
double pickAmong(Arguments values, double picked)
{
    for (const Value& value : values)
        picked = pick(picked, value.toNumber());
    return picked;
}

double power(double base, double exponent)
{
    // C++ gives 1 here.
    if (std::abs(base) == 1 && !std::isfinite(exponent))
        return notANumber;
    return std::pow(base, exponent);
}

std::int32_t fastAbs(std::int32_t x)
{
    // Widened first, because the magnitude of the lowest 32-bit integer, 2147483648, does not fit
    // in that type.
    return toInt32(std::abs(static_cast<double>(x)));
}

std::int32_t fastFloor(double x)
{
    return toInt32(x);
}

double randomRange(double min, double max)
{
    // The added 1 brings max within reach: for 1 to 6, a draw of 0.5 gives trunc(3) + 1 = 4, and
    // 0.9 gives trunc(5.4) + 1 = 6.
    return std::trunc(Random::instance().next() * (max - min + 1)) + min;
}

// The value 15 between 10 and 20 gives 0.5 as a fraction and 50 otherwise. Values outside the
// range are not clamped, and equal bounds divide by zero, which gives an infinity or NaN.
double percentOfRange(double value, double min, double max, bool asFraction)
{
    return (value - min) / (max - min) * (asFraction ? 1 : 100);
}

double roundTo(double value, std::int32_t places)
{
    // A negative power of ten is not exact, so tens and hundreds are scaled the other way round.
    const double factor = std::pow(10.0, std::abs(static_cast<double>(places)));
    // With 2 places, 3.14159 becomes 314.159, then 314, then 3.14. With -2 places, 1260 becomes
    // 12.6, then 13, then 1300.
    return places >= 0 ? roundHalfUp(value * factor) / factor : roundHalfUp(value / factor) * factor;
}

double inchesToPixels(double inches)
{
    return roundHalfUp(DeviceInfo::instance().screenDpi * inches);
}

} // namespace

void importStaticMethods(DynamicObject& globals)
{
    using namespace std::numbers;
    // The standard constants have no root of one half. Halving sqrt2 is exact in binary floating
    // point, so no precision is lost.
    const std::pair<Name, double> constants[] = {
        {"E", e},         {"LN10", ln10}, {"LN2", ln2},           {"LOG10E", log10e},
        {"LOG2E", log2e}, {"PI", pi},     {"SQRT1_2", sqrt2 / 2}, {"SQRT2", sqrt2},
    };
    for (const auto& [name, value] : constants)
        globals.members().set(name, value);

    // The pointer type selects the double overload of each library function. Rounding uses
    // roundHalfUp because std::round moves halves away from zero, turning -2.5 into -3.
    const std::pair<Name, double (*)(double)> functions[] = {
        {"abs", std::fabs},  {"acos", std::acos},    {"asin", std::asin}, {"atan", std::atan},
        {"ceil", std::ceil}, {"cos", std::cos},      {"exp", std::exp},   {"floor", std::floor},
        {"log", std::log},   {"round", roundHalfUp}, {"sin", std::sin},   {"sqrt", std::sqrt},
        {"tan", std::tan},
    };
    for (const auto& [name, function] : functions)
        importFunction(globals, name, function);

    importFunction(globals, "atan2", [](double y, double x) { return std::atan2(y, x); });
    importFunction(globals, "max", [](Arguments values) { return pickAmong<maximum>(values, -infinity); });
    importFunction(globals, "min", [](Arguments values) { return pickAmong<minimum>(values, infinity); });
    importFunction(globals, "pow", power);
    importFunction(globals, "random", [] { return Random::instance().next(); });
}

void importBuiltIns(DynamicObject& globals)
{
    importFunction(globals, "abs", fastAbs);
    importFunction(globals, "floor", fastFloor);

    importFunction(globals, "setPoint", [](double x, double y) { return Point{x, y}; });
    importFunction(globals, "setRectangle", [](double x, double y, double width, double height) {
        return Rectangle{x, y, width, height};
    });
    importFunction(globals, "magnitudeOfPoint", [](Point p) { return p.length(); });
    importFunction(globals, "magnitude", DVUtil::xyLength);
    // The angle is that of the direction from b to a, in degrees: a at (1, 1) and b at (0, 0) give
    // 45.
    importFunction(globals, "rotationOfAngle", [](Point a, Point b) {
        // Divided by pi first: a twelfth of a turn then reads 30, not 29.999999999999996.
        return std::atan2(a.y - b.y, a.x - b.x) / std::numbers::pi * 180;
    });
    importFunction(globals, "distance", [](double x1, double y1, double x2, double y2) {
        return DVUtil::xyLength(x1 - x2, y1 - y2);
    });
    importFunction(globals, "distanceOfPoint", [](Point a, Point b) { return (a - b).length(); });

    importFunction(globals, "randomRange", randomRange);
    // The lower bound is applied last, so it wins when the bounds are crossed: 5 clamped to 10 and
    // 3 gives 10. A NaN value passes through.
    importFunction(globals, "clampToRange",
                   [](double value, double min, double max) { return maximum(min, minimum(max, value)); });
    importFunction(globals, "percentOfRange", percentOfRange, {true});
    // Takes a percentage, not a fraction: 25 between 10 and 30 gives 20 / 100 * 25 + 10 = 15. It
    // therefore undoes percentOfRange only when that was called with asFraction false.
    importFunction(globals, "valueOfRangePercent",
                   [](double percent, double min, double max) { return (max - min) / 100 * percent + min; });
    importFunction(globals, "roundTo", roundTo, {1});

    importFunction(globals, "inchesToPixels", inchesToPixels);
    importFunction(globals, "mmToPixels", [](double mm) { return inchesToPixels(mm / 25.4); });
}

} // namespace dve::ExpressionUtils
