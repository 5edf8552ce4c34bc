#pragma once

#include "foundation/reflection/Class.h"

#include <tuple>

namespace dve {

/// How a C++ type enters and leaves a `Value`; ValueTraits.h holds the cases.
template <class T>
struct ValueTraits;

template <class T>
Value toValue(const T& native)
{
    return ValueTraits<T>::toValue(native);
}

/// Converts as a write to a field of type `T` does; a refusal is a `TypeError`.
template <class T>
decltype(auto) fromValue(const Value& value)
{
    return ValueTraits<std::remove_cvref_t<T>>::fromValue(value);
}

// What calls typed C++ code with a list of values.
namespace detail {

template <class... Types>
struct TypeList {
};

/// The result and parameters of a function or lambda; for a method, the parameters after the object.
template <class Callable>
struct Signature : Signature<decltype(&Callable::operator())> {
};

template <class R, class... Params>
struct Signature<R (*)(Params...)> {
    using Result = std::remove_cvref_t<R>;
    using Parameters = TypeList<Params...>;
};
template <class R, class C, class... Params>
struct Signature<R (C::*)(Params...)> : Signature<R (*)(Params...)> {
};
template <class R, class C, class... Params>
struct Signature<R (C::*)(Params...) const> : Signature<R (*)(Params...)> {
};

template <class First, class... Rest>
TypeList<Rest...> withoutFirst(TypeList<First, Rest...>);

/// The parameters that data supplies: a lambda that stands for a method takes the object first.
template <class Method>
auto methodParameters()
{
    using Parameters = typename Signature<Method>::Parameters;
    if constexpr (std::is_member_function_pointer_v<Method>)
        return Parameters();
    else
        return decltype(withoutFirst(Parameters()))();
}

template <class T>
ClassGetter declaredType()
{
    if constexpr (std::is_void_v<T>)
        return &Class::any;
    else
        return &ValueTraits<std::remove_cvref_t<T>>::type;
}

template <class T>
ClassGetter declaredItemType()
{
    if constexpr (requires { &ValueTraits<T>::itemType; })
        return &ValueTraits<T>::itemType;
    else
        return nullptr;
}

[[noreturn]] void throwArgumentCount(Name function, std::size_t expected, std::size_t given);

template <class Callable, class... Params, class... Leading>
Value call(Name name, const Callable& callable, TypeList<Params...>, Arguments given, Arguments defaults,
           Leading&... leading)
{
    constexpr std::size_t count = sizeof...(Params);
    const std::size_t required = count - defaults.size();
    if (given.size() < required || given.size() > count)
        throwArgumentCount(name, given.size() < required ? required : count, given.size());

    return [&]<std::size_t... Index>(std::index_sequence<Index...>)->Value
    {
        const auto run = [&]() -> decltype(auto) {
            return std::invoke(
                callable, leading...,
                fromValue<Params>(Index < given.size() ? given[Index] : defaults[Index - required])...);
        };
        if constexpr (std::is_void_v<decltype(run())>)
            return run(), Value();
        else
            return toValue(run());
    }
    (std::index_sequence_for<Params...>());
}

template <class Callable>
std::function<Value(Arguments)> adaptFunction(Name name, Callable callable, std::vector<Value> defaults)
{
    using Parameters = typename Signature<Callable>::Parameters;
    if constexpr (std::is_same_v<Parameters, TypeList<Arguments>>)
        return callable;
    else
        return [=](Arguments given) { return call(name, callable, Parameters(), given, defaults); };
}

} // namespace detail

} // namespace dve
