/*
 * Stores values in a list in insertion order, with an index from name to list position beside it.
 * An erased entry stays as a gap, which walks skip by asking the index, until compaction squeezes
 * it out. Positions move then, so a kept position must be checked against its name before use.
 */
#include "foundation/values/MemberTable.h"

namespace dve {

bool MemberTable::erase(Name name)
{
    Value* found = find(name);
    if (!found)
        return false;
    // Freed last: the value's destructor may come back to this table.
    const Value erased = std::move(*found);
    // The gap must not answer to the name in `findAt`. No UTF-8 text has this byte.
    static const Name gap("\xFF");
    _entries[positionOf(name)].name = gap;
    _index.erase(name);
    // Two live names tolerate 4 entries and compact at 5, so one pass pays for several erasures.
    if (_entries.size() > 2 * size())
        compact();
    return true;
}

void MemberTable::clear()
{
    // The old values die at the end of the function, when their destructors find an empty table.
    const std::vector<Entry> erased = std::exchange(_entries, {});
    _index = {};
}

std::vector<Name> MemberTable::names() const
{
    std::vector<Name> names;
    for (const Entry& entry : entries())
        names.push_back(entry.name);
    return names;
}

std::vector<MemberTable::Entry> MemberTable::entries() const
{
    std::vector<Entry> live;
    live.reserve(size());
    for (std::size_t position = 0; position < _entries.size(); ++position)
        if (isLive(position))
            live.push_back(_entries[position]);
    return live;
}

void MemberTable::append(Name name, Value value)
{
    _index.set(name, static_cast<std::uint32_t>(_entries.size()));
    _entries.push_back({name, std::move(value)});
}

void MemberTable::compact()
{
    std::uint32_t kept = 0;
    for (std::size_t position = 0; position < _entries.size(); ++position) {
        if (!isLive(position))
            continue;
        _index.set(_entries[position].name, kept);
        // [gap, a, b] becomes [a, b, gap], and the resize cuts the tail.
        std::swap(_entries[kept++], _entries[position]);
    }
    _entries.resize(kept);
}

Value& MemberSlot::locate(MemberTable& table)
{
    if (!table.find(name.toName()))
        table.set(name.toName(), {});
    _position = table.positionOf(name.toName());
    return *table.findAt(_position, name);
}

} // namespace dve
