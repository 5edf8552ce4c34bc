/*
 * Keeps a max-heap in a vector, beside a map from item pointer to slot. The map lets an item be
 * removed or reprioritized in the middle without a search. swapSlots updates both together, and
 * restoreOrder then moves the one misplaced item to where it belongs.
 */
#include "engine/core/loop/SimplePriorityQueue.h"

#include <fmt/format.h>

namespace dve {

bool SimplePriorityQueue::enqueue(Item item)
{
    // Capacity is tested first, so a full queue leaves the map untouched; a duplicate fails in
    // emplace, which changes nothing either.
    if (size() >= _capacity || !_positions.emplace(item.get(), _items.size()).second)
        return false;
    _items.push_back(std::move(item));
    restoreOrder(_items.size() - 1);
    return true;
}

SimplePriorityQueue::Item SimplePriorityQueue::dequeue()
{
    Item item = isEmpty() ? nullptr : _items.front();
    remove(item.get());
    return item;
}

bool SimplePriorityQueue::remove(const IPrioritizable* item)
{
    if (!contains(item))
        return false;
    // Copied before the swap rewrites the map. Of five items, removing slot 1 brings the item from
    // slot 4 there, which may then belong higher or lower.
    const std::size_t slot = _positions[item];
    swapSlots(slot, _items.size() - 1);
    _positions.erase(item);
    _items.pop_back();
    if (slot < _items.size())
        restoreOrder(slot);
    return true;
}

bool SimplePriorityQueue::reprioritize(IPrioritizable* item, std::int64_t priority)
{
    if (!contains(item))
        return false;
    item->setPriority(priority);
    restoreOrder(_positions[item]);
    return true;
}

void SimplePriorityQueue::clear()
{
    _positions.clear();
    _items.clear();
}

std::string SimplePriorityQueue::toString() const
{
    return fmt::format("[SimplePriorityQueue, size={}]", maxSize());
}

std::string SimplePriorityQueue::dump() const
{
    if (isEmpty())
        return "SimplePriorityQueue (empty)";
    std::string text = "SimplePriorityQueue\n{\n";
    for (const Item& item : _items)
        text += '\t' + item.object()->toString() + '\n';
    return text + "\n}";
}

void SimplePriorityQueue::swapSlots(std::size_t a, std::size_t b)
{
    std::swap(_items[a], _items[b]);
    _positions[_items[a].get()] = a;
    _positions[_items[b].get()] = b;
}

void SimplePriorityQueue::restoreOrder(std::size_t slot)
{
    // At most one of the two loops moves the item. Slot 4 has parent 1 and children 9 and 10;
    // equal priorities do not swap.
    for (; slot > 0 && outranks(slot, (slot - 1) / 2); slot = (slot - 1) / 2)
        swapSlots(slot, (slot - 1) / 2);

    for (std::size_t child = 2 * slot + 1; child < _items.size(); child = 2 * slot + 1) {
        if (child + 1 < _items.size() && outranks(child + 1, child))
            ++child;
        if (!outranks(child, slot))
            return;
        swapSlots(slot, child);
        slot = child;
    }
}

} // namespace dve
