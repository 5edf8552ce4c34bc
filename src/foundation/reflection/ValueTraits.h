/*
 * Converts between `Value` and C++ types, with the case chosen at compile time. Getters and field
 * reads go through `toValue`; field writes, setters and call arguments go through `fromValue`. The
 * container and wrapper cases build on the case of the type inside, so a refusal there passes
 * straight out to the caller. The cases differ in what none becomes: an empty text, a null
 * pointer, an empty list or a refusal.
 */
#pragma once

#include "foundation/geometry/Boxed.h"
#include "foundation/values/Array.h"
#include "foundation/values/Function.h"

#include <optional>
#include <vector>

// The C++ types that a described field, property or parameter may have. Each case gives the declared `type`,
// `toValue`, and a `fromValue` that converts or refuses.

namespace dve {

namespace detail {

// Does not return, so the cases below can use their pointer after the check without another
// branch.
[[noreturn]] void throwCoercion(const Value& value, const Class& wanted);

/// The base of the cases that `Value` takes as they are.
template <class T, const Class& (*Type)()>
struct DirectTraits {
    static const Class& type() { return Type(); }
    static Value toValue(const T& native) { return native; }
};

} // namespace detail

template <>
struct ValueTraits<Value> : detail::DirectTraits<Value, Class::any> {
    static const Value& fromValue(const Value& value) { return value; }
};

template <>
struct ValueTraits<bool> : detail::DirectTraits<bool, Class::boolean> {
    static bool fromValue(const Value& value) { return value.toBoolean(); }
};

template <>
struct ValueTraits<std::int32_t> : detail::DirectTraits<std::int32_t, Class::integer> {
    static std::int32_t fromValue(const Value& value) { return value.toInt32(); }
};

template <>
struct ValueTraits<std::uint32_t> : detail::DirectTraits<std::uint32_t, Class::unsignedInteger> {
    static std::uint32_t fromValue(const Value& value) { return value.toUint32(); }
};

template <>
struct ValueTraits<std::size_t> : detail::DirectTraits<std::size_t, Class::unsignedInteger> {
    // Goes through 32 bits, so a size that data supplies is at most 4294967295, even where
    // `std::size_t` is wider.
    static std::size_t fromValue(const Value& value) { return value.toUint32(); }
};

template <>
struct ValueTraits<double> : detail::DirectTraits<double, Class::number> {
    static double fromValue(const Value& value) { return value.toNumber(); }
};

template <>
struct ValueTraits<Text> : detail::DirectTraits<Text, Class::string> {
    static Text fromValue(const Value& value) { return value.toText(); }
};

/// None is stored as the empty text.
template <>
struct ValueTraits<std::string> : detail::DirectTraits<std::string, Class::string> {
    static std::string fromValue(const Value& value)
    {
        return value.isNone() ? std::string() : value.toString();
    }
};

template <>
struct ValueTraits<std::string_view> : detail::DirectTraits<std::string_view, Class::string> {
    // Returns an owning string, since a bare view would have nothing to keep the converted
    // characters alive. In `detail::call` that temporary lasts until the callable returns, so a
    // callee must copy what it keeps.
    static std::string fromValue(const Value& value) { return ValueTraits<std::string>::fromValue(value); }
};

template <>
struct ValueTraits<Name> : detail::DirectTraits<Name, Class::string> {
    static Name fromValue(const Value& value) { return value.isNone() ? Name() : value.toName(); }
};

/// A pointer takes an instance of its class or interface, or none.
template <class T>
struct ValueTraits<T*> {
    static const Class& type() { return classOf<std::remove_const_t<T>>(); }
    static Value toValue(T* native) { return native; }
    static T* fromValue(const Value& value)
    {
        // `as` gives null both for none and for an instance of another class. The `isNone` check
        // tells them apart, so data can clear a pointer but not fill it with the wrong class.
        T* native = value.as<T>();
        if (!native && !value.isNone())
            detail::throwCoercion(value, type());
        return native;
    }
};

template <class T>
struct ValueTraits<Ref<T>> : ValueTraits<T*> {
    static Value toValue(const Ref<T>& native) { return native; }
};

template <class T>
struct ValueTraits<Weak<T>> : ValueTraits<T*> {
    static Value toValue(const Weak<T>& native) { return native.lock(); }
};

/// A reference to an object refuses none.
template <class T>
requires std::is_polymorphic_v<T>
struct ValueTraits<T> {
    static const Class& type() { return classOf<T>(); }
    static Value toValue(const T& native) { return &native; }
    // The result refers to the object itself, not to a copy, so something must hold that object
    // while the reference is in use.
    static T& fromValue(const Value& value)
    {
        T* native = value.as<T>();
        if (!native)
            detail::throwCoercion(value, type());
        return *native;
    }
};

template <class T>
concept Boxable = std::same_as<T, Point> || std::same_as<T, Rectangle> || std::same_as<T, Matrix>;

/// Copied in both directions.
template <Boxable T>
struct ValueTraits<T> {
    static const Class& type() { return classOf<Boxed<T>>(); }
    // Each read makes a new box, so changing a coordinate in the box leaves the field as it was.
    static Value toValue(const T& native) { return makeRef<Boxed<T>>(native); }
    // Unboxing uses the reference case above, so none is refused.
    static T fromValue(const Value& value) { return dve::fromValue<Boxed<T>>(value).value; }
};

/// Read as the field's own box, written as a copy.
template <class T>
struct ValueTraits<Live<T>> : ValueTraits<T> {
    static Value toValue(const Live<T>& native) { return native.box(); }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    static const Class& type() { return ValueTraits<T>::type(); }
    static Value toValue(const std::optional<T>& native)
    {
        return native ? dve::toValue(*native) : Value(nullptr);
    }
    static std::optional<T> fromValue(const Value& value)
    {
        // None is caught before the inner conversion, which may accept it: for
        // `std::optional<std::string>` it gives no value, where the inner case alone would give an
        // empty text.
        return value.isNone() ? std::nullopt : std::optional<T>(dve::fromValue<T>(value));
    }
};

/// Read as a `Vector` that is a copy; written from any array, none being the empty list.
template <class T>
struct ValueTraits<std::vector<T>> {
    static const Class& type() { return classOf<Vector>(); }
    static const Class& itemType() { return ValueTraits<T>::type(); }

    static Value toValue(const std::vector<T>& native)
    {
        const auto list = makeRef<Vector>();
        for (const T& item : native)
            list->items.push_back(dve::toValue(item));
        return list;
    }

    static std::vector<T> fromValue(const Value& value)
    {
        std::vector<T> native;
        // None arrives as a null pointer and skips the loop. Items are converted into a local
        // list, so a refusal at the third of five leaves a described field unchanged.
        if (const Array* list = dve::fromValue<Array*>(value))
            for (const Value& item : list->items)
                native.push_back(dve::fromValue<T>(item));
        return native;
    }
};

} // namespace dve
