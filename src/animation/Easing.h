#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

class ClassRegistry;

/// The easing equations, which data names by class and function: "com.dorvik.animation.easing.Sine",
/// "easeIn".
///
/// An equation is a function of the time into a leg, the start value, the change and the leg's duration.
struct Easing {
    static Ref<Function> linear();
    /// The class name may be in its dotted or its run-time form. Null when either name is unknown.
    static Ref<Function> find(std::string_view className, Name functionName);

    static double apply(Function& equation, double time, double start, double change, double duration);
    /// Each axis by itself.
    static Point apply(Function& equation, double time, Point start, Point change, double duration);

    static void registerClasses(ClassRegistry& registry);
    /// The names by which data knows the classes, in their dotted form, and those of their functions.
    static std::vector<std::string> classNames();
    static std::vector<std::string> functionNames();
};

} // namespace dve
