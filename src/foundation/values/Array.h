#pragma once

#include "foundation/values/DynamicObject.h"

namespace dve {

/// A list of values. Its members "0", "1" and so on are the items; it also takes members of other names.
class Array : public DynamicObject {
    DVE_CLASS(Array)

public:
    /// Indices and lengths come from data, so the size to which they can grow a list is bounded.
    static constexpr std::size_t maxLength = 1U << 20;

    Array() = default;
    explicit Array(std::vector<Value> items) : items(std::move(items)) {}

    /// `Array::of({1, "two"})`
    static Ref<Array> of(std::initializer_list<Value> items);
    /// The index that a member name spells, if it does.
    static std::optional<std::uint32_t> indexOf(std::string_view name);

    std::uint32_t length() const { return static_cast<std::uint32_t>(items.size()); }
    /// Cuts the list or fills it up with undefined; a `RangeError` beyond `maxLength`.
    void setLength(std::size_t length);
    /// Undefined beyond the end.
    Value at(std::size_t index) const { return index < items.size() ? items[index] : Value(); }
    /// Grows the list as needed.
    void setAt(std::size_t index, Value value);

    /// The items' text forms, joined by commas.
    std::string toString() const override;
    bool hasMember(Name name) const override;
    bool tryGetMember(Name name, Value& result) override;
    void setMember(Name name, const Value& value) override;
    bool deleteMember(Name name) override;
    std::vector<Name> memberNames() const override;

    std::vector<Value> items;

private:
    mutable bool _joining = false;
};

/// What a `std::vector` field is to data: a copy that reads and writes exactly like an array.
class Vector final : public Array {
    DVE_CLASS(Vector)
};

} // namespace dve
