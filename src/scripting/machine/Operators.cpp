/*
 * Holds the operator paths that must look at the kinds of their operands, and the two type tests.
 * The inline `add` and `compare` come here unless both sides are numbers. Addition joins as soon
 * as one side is a text or an object, while comparison goes by text when both sides are texts
 * after conversion.
 */
#include "scripting/machine/Operators.h"

#include "foundation/markup/XmlNode.h"
#include "foundation/reflection/Reflection.h"

#include <algorithm>

namespace dve::operators {

namespace {

/// UTF-8 sorts like UTF-16, except that surrogate pairs come before U+E000 to U+FFFF (first bytes EE and EF).
int rankOf(char byte)
{
    const int rank = static_cast<unsigned char>(byte);
    // 0xEE becomes 0x1EE, which is above 0xF4, the highest first byte in UTF-8, so U+E000 sorts
    // after U+1F600.
    return rank == 0xEE || rank == 0xEF ? rank + 0x100 : rank;
}

std::strong_ordering compareTexts(const std::string& a, const std::string& b)
{
    const auto [inA, inB] = std::ranges::mismatch(a, b);
    // Without a mismatch one text begins the other, so the shorter sorts first: "ab" before "abc".
    return inA == a.end() || inB == b.end() ? a.size() <=> b.size() : rankOf(*inA) <=> rankOf(*inB);
}

} // namespace

Value addOrJoin(const Value& a, const Value& b)
{
    // An object's primitive form is its text.
    if (!a.isText() && !a.isObject() && !b.isText() && !b.isObject())
        return a.toNumber() + b.toNumber();
    std::string joined = a.toString();
    Text::appendBounded(joined, b.toString());
    return joined;
}

std::partial_ordering compareConverted(const Value& a, const Value& b)
{
    const Value left = a.toPrimitive();
    const Value right = b.toPrimitive();
    if (left.isText() && right.isText())
        return compareTexts(left.text(), right.text());
    // NaN on either side makes the result unordered, not equal.
    return left.toNumber() <=> right.toNumber();
}

Value typeOf(const Value& a)
{
    static const Name undefined("undefined"), boolean("boolean"), number("number"), string("string"),
        function("function"), xml("xml"), object("object");
    switch (a.kind()) {
    case Value::Kind::Undefined:
        return undefined;
    case Value::Kind::Boolean:
        return boolean;
    case Value::Kind::Number:
        return number;
    case Value::Kind::Text:
        return string;
    case Value::Kind::Null:
    case Value::Kind::Object:
        break;
    }
    // Null gets here as well, matches neither cast and so answers "object".
    if (a.as<Function>())
        return function;
    return a.as<XmlObject>() ? xml : object;
}

Value instanceOf(const Value& a, const Value& type)
{
    const Class* wanted = type.as<Class>();
    if (!wanted)
        throw TypeError("The right-hand side of instanceof must be a class.");
    return wanted->isInstance(a);
}

} // namespace dve::operators
