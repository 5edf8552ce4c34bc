/*
 * Keeps a list of values that data reaches by member name. Lookups, writes and deletions first ask
 * `indexOf` whether the name spells an index; if so they work on `items`, otherwise they pass to
 * the `Object` version. Writing past the end grows the list through `setLength`, which holds the
 * size bound.
 */
#include "foundation/values/Array.h"

#include "foundation/Scope.h"
#include "foundation/reflection/Reflection.h"

#include <charconv>

namespace dve {

void Array::describe(ClassBuilder<Array>& type)
{
    type.named("Array").dynamic().property("length", &Array::length, &Array::setLength);
}

void Vector::describe(ClassBuilder<Vector>& type)
{
    type.named("Vector").extends<Array>().dynamic();
}

Ref<Array> Array::of(std::initializer_list<Value> items)
{
    return makeRef<Array>(std::vector<Value>(items));
}

std::optional<std::uint32_t> Array::indexOf(std::string_view name)
{
    std::uint32_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // Accepts just the spelling that `std::to_string` gives, so an item has one name: "0" and "12"
    // are indices, while "", "07", "12a" and "4294967296" are ordinary names.
    if (error != std::errc() || end != name.data() + name.size() || (name.size() > 1 && name.front() == '0'))
        return std::nullopt;
    return index;
}

void Array::setLength(std::size_t length)
{
    if (length > maxLength)
        throw RangeError(fmt::format("An array cannot hold {} items.", length));
    items.resize(length);
}

void Array::setAt(std::size_t index, Value value)
{
    if (index >= items.size())
        setLength(index + 1);
    items[index] = std::move(value);
}

std::string Array::toString() const
{
    constexpr int deepestNesting = 256;
    static int depth = 0;
    // An array met again inside its own text form adds nothing: one that holds 1, itself and 2
    // gives "1,,2". The depth bound below is for long chains of distinct arrays, which this flag
    // does not stop.
    if (_joining)
        return {};
    if (depth == deepestNesting)
        throw RangeError("Arrays are nested too deeply for a text form.");

    const ScopedValue joining(_joining, true);
    const ScopedValue nested(depth, depth + 1);
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0)
            text += ',';
        if (!items[index].isNone())
            Text::appendBounded(text, items[index].toString());
    }
    return text;
}

bool Array::hasMember(Name name) const
{
    const auto index = indexOf(name.str());
    return index ? *index < items.size() : Object::hasMember(name);
}

bool Array::tryGetMember(Name name, Value& result)
{
    const auto index = indexOf(name.str());
    if (!index)
        return Object::tryGetMember(name, result);
    if (*index >= items.size())
        return false;
    result = items[*index];
    return true;
}

void Array::setMember(Name name, const Value& value)
{
    if (const auto index = indexOf(name.str()))
        setAt(*index, value);
    else
        Object::setMember(name, value);
}

bool Array::deleteMember(Name name)
{
    const auto index = indexOf(name.str());
    if (!index)
        return Object::deleteMember(name);
    // Deleting empties the slot and moves no later item: after "1" is deleted from 1, 2, 3 the
    // length is still 3. An index past the end also counts as deleted.
    if (*index < items.size())
        items[*index] = {};
    return true;
}

std::vector<Name> Array::memberNames() const
{
    std::vector<Name> names;
    for (std::size_t index = 0; index < items.size(); ++index)
        names.emplace_back(std::to_string(index));
    for (const Name name : Object::memberNames())
        names.push_back(name);
    return names;
}

} // namespace dve
