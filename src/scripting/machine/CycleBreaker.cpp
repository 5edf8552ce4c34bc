/*
 * Keeps weak references to written objects by their address and, on destruction, empties the
 * members, array items or code operands of those still alive.
 */
#include "scripting/machine/CycleBreaker.h"

#include "foundation/values/Array.h"
#include "scripting/machine/WordCode.h"

namespace dve {

CycleBreaker::~CycleBreaker()
{
    for (const auto& [address, weak] : _holders) {
        // The lock keeps the holder alive while it is emptied, even if its own contents held the
        // last other reference to it.
        const Ref<Object> holder = weak.lock();
        if (!holder)
            continue;
        if (MemberTable* members = holder->dynamicMembers())
            members->clear();
        if (const auto array = holder.as<Array>())
            array->items.clear();
        if (const auto code = holder.as<WordCode>())
            code->clearOperands();
    }
}

void CycleBreaker::watch(Object& holder)
{
    // A dead entry under this address belonged to an earlier object.
    if (Weak<Object>& entry = _holders[&holder]; !entry)
        entry = &holder;

    // Waiting until the map has about doubled spreads the cost of a sweep over many calls. The
    // first one comes at 65 entries.
    if (_holders.size() > 2 * _sizeAfterSweep + 64) {
        std::erase_if(_holders, [](const auto& entry) { return !entry.second; });
        _sizeAfterSweep = _holders.size();
    }
}

} // namespace dve
