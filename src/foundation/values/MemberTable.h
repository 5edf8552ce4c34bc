#pragma once

#include "foundation/values/NameIndex.h"
#include "foundation/values/Value.h"

#include <vector>

namespace dve {

/// Values by name, in the order in which the names were first set, so that runs repeat.
class MemberTable {
public:
    struct Entry {
        Name name;
        Value value;
    };

    /// The stored value; valid until the next name is added or erased.
    const Value* find(Name name) const
    {
        const std::uint32_t position = _index.find(name);
        return position == NameIndex::absent ? nullptr : &_entries[position].value;
    }
    Value* find(Name name) { return const_cast<Value*>(std::as_const(*this).find(name)); }

    /// For a caller that asks for the same name again and again: it keeps `positionOf` the name, and looks
    /// there first. Any position is safe to try, and gives null unless the name is there now.
    Value* findAt(std::uint32_t position, const Value& name)
    {
        if (position >= _entries.size() || !name.isName(_entries[position].name))
            return nullptr;
        return &_entries[position].value;
    }
    std::uint32_t positionOf(Name name) const { return _index.find(name); }

    bool tryGet(Name name, Value& result) const
    {
        const Value* found = find(name);
        if (found)
            result = *found;
        return found != nullptr;
    }

    void set(Name name, Value value)
    {
        if (Value* found = find(name))
            *found = std::move(value);
        else
            append(name, std::move(value));
    }

    /// False when there was no such name.
    bool erase(Name name);
    void clear();

    std::size_t size() const { return _index.size(); }
    std::vector<Name> names() const;
    /// A copy, so that a walk over it may change the table.
    std::vector<Entry> entries() const;

    /// Whether an entry passes the test; none after it is tried. It allocates nothing, and the test may
    /// change the table.
    template <class Test>
    bool anyOf(Test test) const
    {
        for (std::size_t position = 0; position < _entries.size(); ++position)
            if (isLive(position) && test(Entry(_entries[position])))
                return true;
        return false;
    }

private:
    void append(Name name, Value value);
    bool isLive(std::size_t position) const { return _index.find(_entries[position].name) == position; }
    void compact();

    // An erased entry stays as a gap that the index no longer leads to, until gaps outnumber entries.
    std::vector<Entry> _entries;
    NameIndex _index;
};

/// One name that is read or written very often, and where it was last found.
class MemberSlot {
public:
    explicit MemberSlot(Name name) : name(name) {}

    /// The member of that table, made undefined if it is missing.
    Value& in(MemberTable& table)
    {
        Value* found = table.findAt(_position, name);
        return found ? *found : locate(table);
    }

    const Value name;

private:
    Value& locate(MemberTable& table);

    std::uint32_t _position = 0;
};

} // namespace dve
