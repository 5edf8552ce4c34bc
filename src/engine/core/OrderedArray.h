#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// A dictionary that keeps its keys in the order of their first setting; it often stands for a list with the
/// keys "0", "1" and so on.
class OrderedArray final : public DynamicObject {
    DVE_CLASS(OrderedArray)

public:
    std::uint32_t length() const { return static_cast<std::uint32_t>(members().size()); }

    /// Calls the function stored under the key; null when there is none.
    Value callMember(Name key, Arguments arguments);
};

/// Helpers for ordered arrays. All of it is static.
class OrderedArrayUtils final : public Object {
    DVE_CLASS(OrderedArrayUtils)

public:
    OrderedArrayUtils() = delete;

    /// Inserts into an ordered array that is used as a list, moving the later entries up.
    static void insertItemInArray(OrderedArray& list, const Value& item, std::uint32_t index = 0);
};

} // namespace dve
