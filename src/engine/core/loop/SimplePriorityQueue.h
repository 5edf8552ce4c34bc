#pragma once

#include "engine/core/loop/IQueuedObject.h"

#include <unordered_map>
#include <vector>

namespace dve {

/// A binary max-heap that can take an item out wherever it stands. Equal priorities come out in the heap's
/// own order.
class SimplePriorityQueue {
public:
    using Item = Ref<IPrioritizable>;

    static constexpr int unbounded = INT32_MAX - 1;

    explicit SimplePriorityQueue(int capacity) : _capacity(capacity) {}

    /// Null when the queue is empty.
    IPrioritizable* front() const { return _items.empty() ? nullptr : _items.front().get(); }
    /// False when the queue is full, or holds the item already.
    bool enqueue(Item item);
    Item dequeue();
    /// These two give false when the queue does not hold the item.
    bool remove(const IPrioritizable* item);
    bool reprioritize(IPrioritizable* item, std::int64_t priority);
    void clear();

    bool contains(const IPrioritizable* item) const { return _positions.contains(item); }
    int size() const { return static_cast<int>(_items.size()); }
    /// The number of slots, which is one more than the capacity.
    int maxSize() const { return _capacity + 1; }
    bool isEmpty() const { return _items.empty(); }
    /// The items in slot order.
    std::vector<Item> toArray() const { return _items; }

    std::string toString() const;
    std::string dump() const;

private:
    bool outranks(std::size_t a, std::size_t b) const
    {
        return _items[a]->priority() > _items[b]->priority();
    }
    void swapSlots(std::size_t a, std::size_t b);
    void restoreOrder(std::size_t slot);

    int _capacity;
    std::vector<Item> _items;
    std::unordered_map<const IPrioritizable*, std::size_t> _positions;
};

} // namespace dve
