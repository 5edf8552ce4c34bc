/*
 * Gives each operator as a function of one or two values, mostly inline, with the signatures
 * `Unary` and `Binary` so that they can be passed around as pointers. Pairs of numbers are added
 * and compared directly; other pairs go through `addOrJoin` and `compareConverted`. The four order
 * operators share `compare`, and the bitwise ones work on 32-bit integers.
 */
#pragma once

#include "foundation/values/Value.h"

#include <cmath>
#include <compare>

/// What the operators of the language compute. The machine runs them and the parser folds literals with them,
/// so the two cannot disagree.
namespace dve::operators {

using Unary = Value (*)(const Value&);
using Binary = Value (*)(const Value&, const Value&);

Value addOrJoin(const Value& a, const Value& b);
std::partial_ordering compareConverted(const Value& a, const Value& b);

/// Two texts by their 16-bit code units, anything else as numbers.
inline std::partial_ordering compare(const Value& a, const Value& b)
{
    // The result is partial because of NaN, which is unordered against everything, itself
    // included.
    return a.isNumber() && b.isNumber() ? a.number() <=> b.number() : compareConverted(a, b);
}

// clang-format off
inline Value add(const Value& a, const Value& b)
{
    return a.isNumber() && b.isNumber() ? Value(a.number() + b.number()) : addOrJoin(a, b);
}
inline Value subtract(const Value& a, const Value& b) { return a.toNumber() - b.toNumber(); }
inline Value multiply(const Value& a, const Value& b) { return a.toNumber() * b.toNumber(); }
inline Value divide(const Value& a, const Value& b) { return a.toNumber() / b.toNumber(); }
// The result takes the sign of the left side, so -7 and 3 give -1; a right side of 0 gives NaN.
inline Value modulo(const Value& a, const Value& b) { return std::fmod(a.toNumber(), b.toNumber()); }

inline Value bitwiseAnd(const Value& a, const Value& b) { return a.toInt32() & b.toInt32(); }
inline Value bitwiseOr(const Value& a, const Value& b) { return a.toInt32() | b.toInt32(); }
inline Value bitwiseXor(const Value& a, const Value& b) { return a.toInt32() ^ b.toInt32(); }
// In C++ a shift by 32 or more is undefined, so the count keeps its low five bits: 33 shifts by 1,
// and -1 by 31.
inline Value shiftLeft(const Value& a, const Value& b) { return a.toInt32() << (b.toInt32() & 31); }
inline Value shiftRight(const Value& a, const Value& b) { return a.toInt32() >> (b.toInt32() & 31); }
// The left side is read as unsigned, so zeros move in from the top: -1 shifted by 0 gives
// 4294967295, where `shiftRight` gives -1.
inline Value shiftRightUnsigned(const Value& a, const Value& b) { return a.toUint32() >> (b.toInt32() & 31); }

inline Value equal(const Value& a, const Value& b) { return looselyEquals(a, b); }
inline Value notEqual(const Value& a, const Value& b) { return !looselyEquals(a, b); }
inline Value strictlyEqual(const Value& a, const Value& b) { return a == b; }
inline Value strictlyNotEqual(const Value& a, const Value& b) { return a != b; }
// An unordered result makes all four order operators false, so `less` cannot be written as the
// negation of `greaterOrEqual`.
inline Value less(const Value& a, const Value& b) { return std::is_lt(compare(a, b)); }
inline Value greater(const Value& a, const Value& b) { return std::is_gt(compare(a, b)); }
inline Value lessOrEqual(const Value& a, const Value& b) { return std::is_lteq(compare(a, b)); }
inline Value greaterOrEqual(const Value& a, const Value& b) { return std::is_gteq(compare(a, b)); }

inline Value complement(const Value& a) { return ~a.toInt32(); }
inline Value logicalNot(const Value& a) { return !a.toBoolean(); }
/// Adds as `add` does, so "5" gives "51".
inline Value increment(const Value& a) { return add(a, 1); }
// Subtraction has no text form, so "5" gives the number 4.
inline Value decrement(const Value& a) { return subtract(a, 1); }
// clang-format on

Value typeOf(const Value& a);
/// A `TypeError` when `type` is no class.
Value instanceOf(const Value& a, const Value& type);

} // namespace dve::operators
