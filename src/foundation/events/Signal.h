#pragma once

#include "foundation/events/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace dve {

/// An observer list. Listeners run by descending priority, and in the order of their addition within one.
///
/// Dispatch is re-entrant, and a listener may do anything, even free the signal: one added during a dispatch
/// waits for the next, and one removed during it is not called any more.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;

    /// Adding the same receiver and method again does nothing.
    void add(Listener listener, int priority = 0) { insert(std::move(listener), priority, false); }
    /// The listener is removed just before its first call.
    void addOnce(Listener listener, int priority = 0) { insert(std::move(listener), priority, true); }

    void remove(const Listener& listener)
    {
        removeIf([&](const Slot& slot) { return slot.listener == listener; });
    }
    /// Removes every listener of that receiver, lambdas included.
    void removeAllOf(const Object* receiver)
    {
        removeIf([&](const Slot& slot) { return slot.listener.receiver() == receiver; });
    }
    void removeAll()
    {
        removeIf([](const Slot&) { return true; });
    }

    bool hasListeners() const { return _slots && std::ranges::any_of(*_slots, &Slot::isLive); }

    void dispatch(Args... args) const
    {
        dispatchUntil([] { return false; }, args...);
    }

    /// Ends early when `isStopped` holds after a listener.
    template <class Predicate>
    void dispatchUntil(Predicate isStopped, Args... args) const
    {
        const std::shared_ptr<const Slots> slots = _slots;
        if (!slots)
            return;
        for (const auto& slot : *slots) {
            if (slot->removed)
                continue;
            slot->removed = slot->once;
            slot->listener(args...);
            if (isStopped())
                return;
        }
    }

private:
    struct Slot {
        bool isLive() const { return !removed && listener; }

        Listener listener;
        int priority;
        bool once;
        bool removed = false;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    /// A running dispatch keeps the list that it started with.
    Slots& slotsForWriting()
    {
        if (!_slots || _slots.use_count() > 1)
            _slots = std::make_shared<Slots>(_slots ? *_slots : Slots());
        return *_slots;
    }

    void insert(Listener listener, int priority, bool once)
    {
        Slots& slots = slotsForWriting();
        std::erase_if(slots, [](const auto& slot) { return !slot->isLive(); });
        if (std::ranges::any_of(slots, [&](const auto& slot) { return slot->listener == listener; }))
            return;
        const auto place = std::ranges::upper_bound(slots, priority, std::greater(), &Slot::priority);
        slots.insert(place, std::make_shared<Slot>(Slot{std::move(listener), priority, once}));
    }

    template <class Predicate>
    void removeIf(Predicate matches)
    {
        if (_slots)
            std::erase_if(slotsForWriting(),
                          [&](const auto& slot) { return slot->removed |= matches(*slot); });
    }

    std::shared_ptr<Slots> _slots;
};

} // namespace dve
