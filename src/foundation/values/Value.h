#pragma once

#include "foundation/Error.h"
#include "foundation/Ref.h"
#include "foundation/geometry/Geometry.h"
#include "foundation/values/Numbers.h"
#include "foundation/values/Text.h"

#include <iosfwd>
#include <optional>
#include <span>

namespace dve {

/// The dynamic value that data, property paths, rules, expressions and the console share. Its conversions are
/// those of ECMA-262, 3rd edition.
class Value {
public:
    enum class Kind : std::uint8_t { Undefined, Null, Boolean, Number, Text, Object };

    /// Undefined.
    Value() = default;
    Value(std::nullptr_t) : _kind(Kind::Null) {}

    // A template, so that no pointer turns into a truth value by accident.
    template <class T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
    Value(T scalar) : _kind(std::is_same_v<T, bool> ? Kind::Boolean : Kind::Number)
    {
        _payload.number = static_cast<double>(scalar);
    }

    Value(const Text& text) : Value(Kind::Text, text.data()) {}
    Value(Name name) : Value(Kind::Text, &name.data()) {}
    Value(std::string text) : Value(Text(std::move(text))) {}
    Value(std::string_view text) : Value(Text(text)) {}
    Value(const char* text) : Value(Text(text)) {}

    /// A null pointer gives null.
    template <class T, std::enable_if_t<std::is_class_v<T>, int> = 0>
    Value(T* object) : Value(Kind::Object, objectOf(object))
    {
    }
    template <class T>
    Value(const Ref<T>& object) : Value(Kind::Object, object.object())
    {
    }

    /// Boxes a copy.
    Value(const Point& point);
    Value(const Rectangle& rectangle);

    Value(const Value& other) : _kind(other._kind), _payload(other._payload)
    {
        if (isShared())
            _payload.object->retain();
    }
    Value(Value&& other) noexcept
        : _kind(std::exchange(other._kind, Kind::Undefined)), _payload(other._payload)
    {
    }

    ~Value()
    {
        if (isShared())
            _payload.object->release();
    }

    Value& operator=(Value other) noexcept
    {
        std::swap(_kind, other._kind);
        std::swap(_payload, other._payload);
        return *this;
    }

    /// Assigns, and touches no count when it holds that object already: for a slot that seldom changes.
    void update(const Value& other)
    {
        if (!isShared() && !other.isShared()) {
            _kind = other._kind;
            _payload = other._payload;
        } else if (_kind != other._kind || _payload.object != other._payload.object) {
            replace(other);
        }
    }

    Kind kind() const { return _kind; }
    bool isUndefined() const { return _kind == Kind::Undefined; }
    bool isNull() const { return _kind == Kind::Null; }
    /// Null or undefined.
    bool isNone() const { return _kind <= Kind::Null; }
    bool isBoolean() const { return _kind == Kind::Boolean; }
    bool isNumber() const { return _kind == Kind::Number; }
    bool isText() const { return _kind == Kind::Text; }
    bool isObject() const { return _kind == Kind::Object; }

    /// Whether the value was made of that name. It compares no characters, so an equal text may say no.
    bool isName(Name name) const { return isText() && _payload.object == &name.data(); }

    /// The number of a value that `isNumber`.
    double number() const { return _payload.number; }
    /// The characters of a value that `isText`.
    const std::string& text() const { return textData().characters; }
    /// The object, or null for any other kind.
    Object* object() const { return isObject() ? _payload.object : nullptr; }

    /// The object as a class or interface; null when the value is none of that type.
    template <class T>
    T* as() const
    {
        return dynamic_cast<T*>(object());
    }
    /// A copy of the boxed point or rectangle, if the value is one.
    std::optional<Point> asPoint() const;
    std::optional<Rectangle> asRectangle() const;

    bool toBoolean() const;
    double toNumber() const { return isNumber() ? _payload.number : convertToNumber(); }
    std::int32_t toInt32() const { return dve::toInt32(toNumber()); }
    std::uint32_t toUint32() const { return dve::toUint32(toNumber()); }
    /// The text form; null gives "null".
    std::string toString() const;
    /// The text form as a member name.
    Name toName() const { return isText() ? Name(textData()) : Name(toString()); }
    /// What a field of type text stores: none for null and undefined, else the text form.
    Text toText() const;
    /// An object's text form; any other value as it is.
    Value toPrimitive() const { return isObject() ? Value(toString()) : *this; }

    /// Strict equality: nothing is converted, and NaN equals nothing.
    bool operator==(const Value& other) const;

private:
    union Payload {
        double number;
        Object* object;
    };

    Value(Kind kind, const Object* object) : _kind(object ? kind : Kind::Null)
    {
        _payload.object = const_cast<Object*>(object);
        if (object)
            object->retain();
    }

    bool isShared() const { return _kind >= Kind::Text; }
    const TextData& textData() const { return static_cast<const TextData&>(*_payload.object); }
    double convertToNumber() const;
    void replace(const Value& other);

    Kind _kind = Kind::Undefined;
    Payload _payload{};
};

static_assert(sizeof(Value) == 16);

using Arguments = std::span<const Value>;

/// Equality with conversion, as the operator == of expressions has it.
bool looselyEquals(const Value& a, const Value& b);

/// Whether the text forms are equal. Two numbers, texts or truth values need no text for that.
bool haveSameText(const Value& a, const Value& b);

std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace dve

template <>
struct fmt::formatter<dve::Value> : fmt::formatter<std::string_view> {
    auto format(const dve::Value& value, format_context& context) const
    {
        return formatter<std::string_view>::format(value.toString(), context);
    }
};
