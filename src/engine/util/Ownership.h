#pragma once

#include "foundation/values/Array.h"

// How rules and actions let go of what they own. The holder is emptied first: whoever is walking it further
// up the stack, as when an action destroys its own entity, then finds nothing left to run.

namespace dve {

template <class T>
void destroyAndDrop(Ref<T>& holder)
{
    if (const Ref<T> owned = std::exchange(holder, nullptr))
        owned->destroy();
}

template <class T>
void destroyAndDrop(std::vector<Ref<T>>& holder)
{
    for (Ref<T>& owned : std::exchange(holder, {}))
        destroyAndDrop(owned);
}

/// Empties the array, and destroys those of its items that are a `T`.
template <class T>
void destroyItems(Array* holder)
{
    if (!holder)
        return;
    for (const Value& item : std::exchange(holder->items, {}))
        if (T* owned = item.as<T>())
            owned->destroy();
}

} // namespace dve
