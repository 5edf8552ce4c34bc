/*
 * Keeps an open-addressing hash table at most half full, so that a probe soon meets a free slot
 * and ends.
 */
#include "foundation/values/NameIndex.h"

#include <bit>
#include <utility>

namespace dve {

void NameIndex::set(Name name, std::uint32_t position)
{
    // Of 8 slots 4 may be taken; the next set rebuilds, even for a known name.
    if (2 * (_takenSlots + 1) > _slots.size())
        rebuild();
    Slot& slot = _slots[slotOf(name.id())];
    _takenSlots += slot.id == absent;
    _size += slot.position == absent;
    slot = {name.id(), position};
}

void NameIndex::erase(Name name)
{
    if (find(name) == absent)
        return;
    // The id stays, so that probes for names placed beyond this slot still pass it.
    _slots[slotOf(name.id())].position = absent;
    --_size;
}

void NameIndex::rebuild()
{
    const std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(std::bit_ceil(3 * _size + 8)));
    for (const Slot& slot : old)
        if (slot.position != absent)
            _slots[slotOf(slot.id)] = slot;
    _takenSlots = _size;
}

} // namespace dve
