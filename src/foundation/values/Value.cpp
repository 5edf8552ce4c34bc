/*
 * Converts and compares values according to their kind. Texts and objects sit behind a counted
 * pointer and the other kinds in the value itself, so equality of shared kinds starts with the
 * pointers. Objects become numbers by way of their text form, while points and rectangles are
 * boxed into objects and copied out again.
 */
#include "foundation/values/Value.h"

#include "foundation/geometry/Boxed.h"

#include <cmath>
#include <ostream>

namespace dve {

namespace {

template <class T>
std::optional<T> unbox(const Object* object)
{
    // Only the exact box class passes, which makes the static cast valid.
    if (!object || &object->objectClass() != &classOf<Boxed<T>>())
        return std::nullopt;
    return static_cast<const Boxed<T>*>(object)->value;
}

} // namespace

Value::Value(const Point& point) : Value(makeRef<PointObject>(point))
{
}

Value::Value(const Rectangle& rectangle) : Value(makeRef<RectangleObject>(rectangle))
{
}

// The assignment works on a copy, so the old object is released only after this value holds the
// new one.
void Value::replace(const Value& other)
{
    *this = other;
}

std::optional<Point> Value::asPoint() const
{
    return unbox<Point>(object());
}

std::optional<Rectangle> Value::asRectangle() const
{
    return unbox<Rectangle>(object());
}

bool Value::toBoolean() const
{
    if (isText())
        return !text().empty();
    if (isBoolean() || isNumber())
        return number() != 0 && !std::isnan(number());
    return isObject();
}

double Value::convertToNumber() const
{
    if (isText())
        return stringToNumber(text());
    if (isObject())
        return stringToNumber(toString());
    // Null counts as 0 and undefined as NaN; a truth value goes on to the last line, stored as 0
    // or 1.
    if (isNone())
        return isNull() ? 0 : notANumber;
    return number();
}

std::string Value::toString() const
{
    switch (_kind) {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return toBoolean() ? "true" : "false";
    case Kind::Number:
        return numberToString(number());
    case Kind::Text:
        return text();
    case Kind::Object:
        break;
    }
    return _payload.object->toString();
}

Text Value::toText() const
{
    // Shares the characters instead of copying them.
    if (isText())
        return Text(textData());
    return isNone() ? Text() : Text(toString());
}

bool Value::operator==(const Value& other) const
{
    if (_kind != other._kind)
        return false;
    // Objects are equal only by identity, texts also by their characters.
    if (isShared())
        return _payload.object == other._payload.object || (isText() && text() == other.text());
    return isNone() || number() == other.number();
}

bool looselyEquals(const Value& a, const Value& b)
{
    if (a.kind() == b.kind())
        return a == b;
    if (a.isNone() || b.isNone())
        return a.isNone() && b.isNone();
    // Tested after none, so an object never equals null. The recursion ends because neither side
    // is an object any more: one whose text is "5" equals the number 5.
    if (a.isObject() || b.isObject())
        return looselyEquals(a.toPrimitive(), b.toPrimitive());
    return a.toNumber() == b.toNumber();
}

bool haveSameText(const Value& a, const Value& b)
{
    // NaN is unequal to itself, yet both print as "NaN", so it needs its own test.
    if (a.kind() == b.kind() && !a.isObject())
        return a == b || (a.isNumber() && std::isnan(a.number()) && std::isnan(b.number()));
    if (a.isText() || b.isText())
        return a.isText() ? a.text() == b.toString() : b.text() == a.toString();
    return a.toString() == b.toString();
}

std::ostream& operator<<(std::ostream& stream, const Value& value)
{
    // The quotes tell the text "1" from the number 1.
    return value.isText() ? stream << '"' << value.text() << '"' : stream << value.toString();
}

} // namespace dve
