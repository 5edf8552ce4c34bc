/*
 * Builds the easing equations from plain curves that lead from 0 to 1, and publishes them as
 * static methods of one class for each family. Only the ease-in shapes are written out; the other
 * directions are derived from them by mirroring and joining halves. The family table is the single
 * source for the classes, their names and the lookup. An equation then scales its curve by the
 * change and adds the start value.
 */
#include "animation/Easing.h"

#include "foundation/reflection/ClassRegistry.h"

#include <numbers>

namespace dve {

namespace {

using std::numbers::pi;

/// Leads from 0 to 1 as its argument does.
using Curve = double (*)(double);

template <int Exponent>
double power(double progress)
{
    return std::pow(progress, Exponent);
}

double sine(double progress)
{
    return 1 - std::cos(progress * pi / 2);
}

double circular(double progress)
{
    return 1 - std::sqrt(1 - progress * progress);
}

double exponential(double progress)
{
    // The power alone would give 2^-10, about 0.001, at progress 0, and the movement would begin
    // with a small jump.
    return progress == 0 ? 0 : std::exp2(10 * (progress - 1));
}

/// The usual overshoot is a tenth of the change; each half of an in-and-out curve needs more to reach that.
template <bool ForHalf>
double back(double progress)
{
    // With 1.70158 the curve dips to about -0.1 near progress 0.42. With the factor 1.525 it dips
    // to about -0.2, which halving in `thereAndMirrored` brings back to -0.1.
    const double overshoot = 1.70158 * (ForHalf ? 1.525 : 1);
    return progress * progress * ((overshoot + 1) * progress - overshoot);
}

template <bool ForHalf>
double elastic(double progress)
{
    if (progress == 0 || progress == 1)
        return progress;
    const double period = ForHalf ? 0.45 : 0.3;
    // The cosine is 1 at progress 1, so the swings, which grow with the exponential, end on the
    // target.
    return exponential(progress) * std::cos((progress - 1) * 2 * pi / period);
}

/// Four parabolas, each a quarter as deep as the one that is nearer the end.
double bounce(double progress)
{
    // The arcs take widths of 1, 1, 0.5 and 0.25, together 2.75, counted back from the end.
    // Progress 1 gives a fall of 0 and the height 1; progress 0 gives 2.75, where the last arc is
    // 1/64 - 0.125 * 0.125 = 0.
    const double fall = (1 - progress) * 2.75;
    const auto arc = [fall](double middle, double height) {
        return height - (fall - middle) * (fall - middle);
    };
    if (fall < 1)
        return arc(0, 1);
    if (fall < 2)
        return arc(1.5, 1.0 / 4);
    return fall < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

template <Curve In>
double mirrored(double progress)
{
    // Turns an ease-in into an ease-out. Mirroring twice gives the first curve again.
    return 1 - In(1 - progress);
}

/// The curve in the first half, and its mirror image in the second.
template <Curve First>
double thereAndMirrored(double progress)
{
    // For `power<2>`, progress 0.25 gives 0.25 / 2 = 0.125, and progress 0.75 gives 0.5 + 0.75 / 2
    // = 0.875.
    return progress < 0.5 ? First(progress * 2) / 2 : 0.5 + mirrored<First>(progress * 2 - 1) / 2;
}

struct Family {
    std::string_view name;
    std::vector<std::pair<const char*, Curve>> curves;
};

// `Half` is separate for curves whose overshoot or period must differ when they fill only half of
// the time.
template <Curve In, Curve Half = In>
Family family(std::string_view name)
{
    return {name, {{"easeIn", In}, {"easeOut", mirrored<In>}, {"easeInOut", thereAndMirrored<Half>}}};
}

Family cubicFamily()
{
    Family cubic = family<power<3>>("Cubic");
    // The first half eases out and the second, mirrored twice, eases in: progress 0.75 gives 0.5 +
    // 0.125 / 2 = 0.5625.
    cubic.curves.emplace_back("easeOutIn", thereAndMirrored<mirrored<power<3>>>);
    return cubic;
}

// Must match the list below: more entries do not compile, and fewer leave families without a name
// or curves at the end.
constexpr std::size_t familyCount = 11;

std::array<Family, familyCount> families()
{
    return {Family{"Linear", {{"easeNone", power<1>}}},
            family<back<false>, back<true>>("Back"),
            family<bounce>("Bounce"),
            family<circular>("Circular"),
            cubicFamily(),
            family<elastic<false>, elastic<true>>("Elastic"),
            family<exponential>("Exponential"),
            family<power<2>>("Quadratic"),
            family<power<4>>("Quartic"),
            family<power<5>>("Quintic"),
            family<sine>("Sine")};
}

/// The class by which data knows a family; its static methods are the equations.
template <std::size_t Index>
struct FamilyClass final : Object {
    FamilyClass() = delete;

    static void describe(ClassBuilder<FamilyClass>& type)
    {
        const Family described = families()[Index];
        type.named(fmt::format("com.dorvik.animation.easing.{}", described.name));
        for (const auto& [name, curve] : described.curves)
            type.staticMethod(name,
                              [shape = curve](double time, double start, double change, double duration) {
                                  // With `power<2>`, time 0.5 of 2, start 10 and change 40 give 10
                                  // + 40 * 0.0625 = 12.5.
                                  return start + change * shape(time / duration);
                              });
    }
};

template <std::size_t... Index>
std::array<const Class*, familyCount> classesOf(std::index_sequence<Index...>)
{
    return {&classOf<FamilyClass<Index>>()...};
}

std::array<const Class*, familyCount> familyClasses()
{
    return classesOf(std::make_index_sequence<familyCount>());
}

} // namespace

Ref<Function> Easing::linear()
{
    return find("com.dorvik.animation.easing.Linear", "easeNone");
}

Ref<Function> Easing::find(std::string_view className, Name functionName)
{
    // Stays undefined when no class matches, and then the result is null.
    Value equation;
    for (const Class* type : familyClasses())
        if (type->dottedName() == className || type->name() == className)
            objectOf(type)->tryGetMember(functionName, equation);
    return equation.as<Function>();
}

double Easing::apply(Function& equation, double time, double start, double change, double duration)
{
    return equation.call(nullptr, std::array<Value, 4>{time, start, change, duration}).toNumber();
}

Point Easing::apply(Function& equation, double time, Point start, Point change, double duration)
{
    return {apply(equation, time, start.x, change.x, duration),
            apply(equation, time, start.y, change.y, duration)};
}

std::vector<std::string> Easing::classNames()
{
    std::vector<std::string> names;
    for (const Class* type : familyClasses())
        names.push_back(type->dottedName());
    return names;
}

std::vector<std::string> Easing::functionNames()
{
    std::vector<std::string> names;
    for (const Family& family : families())
        for (const auto& [name, curve] : family.curves)
            if (std::ranges::find(names, name) == names.end())
                names.emplace_back(name);
    return names;
}

void Easing::registerClasses(ClassRegistry& registry)
{
    for (const Class* type : familyClasses())
        registry.add(*type);
}

} // namespace dve
