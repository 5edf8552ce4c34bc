/*
 * Resolves `target[key]` for reads, writes and deletes. Null and undefined are refused first;
 * reads and writes then try the key as an array index, and what is left goes to the object by
 * name. A target that is no object gives undefined for a read other than the `length` of a text,
 * refuses a write and answers false to a delete.
 */
#include "scripting/machine/MemberAccess.h"

#include "foundation/Strings.h"
#include "foundation/values/Array.h"

namespace dve {

namespace {

void refuseNone(const Value& target, const Value& key)
{
    if (target.isNone())
        throw TypeError(fmt::format("Cannot access property {} of {}.", key, target));
}

/// The array, if the key is one of its indices. Going by number spares a name, and names are never freed.
Array* indexedArray(const Value& target, const Value& key)
{
    // 1.5 converts to 1 and -1 to 4294967295, so neither equals its key and both go by name, as
    // does the text "0".
    return key.isNumber() && key.toUint32() == key.number() ? target.as<Array>() : nullptr;
}

} // namespace

Value readMember(const Value& target, const Value& key)
{
    refuseNone(target, key);
    if (const Array* array = indexedArray(target, key))
        return array->at(key.toUint32());
    if (target.isObject())
        return target.object()->getMember(key.toName());
    if (target.isText() && key.toString() == "length")
        return toUtf16(target.text()).size();
    return {};
}

void writeMember(const Value& target, const Value& key, const Value& value)
{
    refuseNone(target, key);
    if (Array* array = indexedArray(target, key))
        array->setAt(key.toUint32(), value);
    else if (target.isObject())
        target.object()->setMember(key.toName(), value);
    else
        throw ReferenceError(
            fmt::format("Cannot create property {} on {}.", key, Class::of(target)->dottedName()));
}

bool removeMember(const Value& target, const Value& key)
{
    refuseNone(target, key);
    return target.isObject() && target.object()->deleteMember(key.toName());
}

} // namespace dve
