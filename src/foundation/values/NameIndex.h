#pragma once

#include "foundation/values/Name.h"

#include <cstdint>
#include <vector>

namespace dve {

/// A flat hash table from names to positions in some list: what makes a member lookup a few instructions.
class NameIndex {
public:
    static constexpr std::uint32_t absent = 0xFFFFFFFF;

    std::uint32_t find(Name name) const
    {
        return _slots.empty() ? absent : _slots[slotOf(name.id())].position;
    }
    void set(Name name, std::uint32_t position);
    void erase(Name name);
    std::size_t size() const { return _size; }

private:
    struct Slot {
        std::uint32_t id = absent;
        std::uint32_t position = absent;
    };

    /// The slot that holds the id, or else the free one where it belongs. One is always free.
    std::size_t slotOf(std::uint32_t id) const
    {
        const std::size_t mask = _slots.size() - 1;
        std::size_t slot = (id * 0x9E3779B97F4A7C15ULL >> 32) & mask;
        while (_slots[slot].id != id && _slots[slot].id != absent)
            slot = (slot + 1) & mask;
        return slot;
    }

    void rebuild();

    // An erased name keeps its slot, without a position, until the next rebuild.
    std::vector<Slot> _slots;
    std::uint32_t _takenSlots = 0;
    std::uint32_t _size = 0;
};

} // namespace dve
