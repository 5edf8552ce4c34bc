#pragma once

#include "foundation/Ref.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dve {

/// The loop's tick list or frame list: listeners by descending priority, then by order of registration.
///
/// It does not own them. A removal only empties a slot, so it is safe during a walk; adding and purging are
/// not.
template <class Listener>
class ProcessList {
public:
    struct Rank {
        double priority;
        std::uint64_t sequence;

        bool operator<(const Rank& other) const
        {
            return priority != other.priority ? priority > other.priority : sequence < other.sequence;
        }
    };

    struct ProcessObject {
        Weak<Listener> listener;
        Rank rank;
        std::string_view profilerKey;
        bool isLogAppender;
    };

    /// False when the listener is in the list already.
    bool add(Listener* listener, double priority, std::string_view profilerKey, bool isLogAppender)
    {
        if (find(listener))
            return false;
        if (_slots.size() > 2 * _ranks.size() + 16)
            purge();
        const Rank rank{std::isnan(priority) ? 0 : priority, _nextSequence++};
        _slots.insert(firstNotBefore(rank), {listener, rank, profilerKey, isLogAppender});
        _ranks[listener] = rank;
        return true;
    }

    /// Also withdraws a registration that is waiting. False when the listener was not in the list.
    bool remove(const Listener* listener)
    {
        if (const auto waiting = _waiting.extract(listener))
            *waiting.mapped() = false;
        ProcessObject* slot = find(listener);
        if (!slot)
            return false;
        slot->listener = nullptr;
        _ranks.erase(listener);
        _purgeNeeded = true;
        return true;
    }

    /// Notes a registration that must wait; the flag turns false if `remove` withdraws it meanwhile.
    std::shared_ptr<const bool> noteWaiting(const Listener* listener)
    {
        return _waiting.try_emplace(listener, std::make_shared<bool>(true)).first->second;
    }
    void noteArrived(const Listener* listener) { _waiting.erase(listener); }

    /// Calls `visit(listener, slot)` for each listener, which is kept alive meanwhile.
    template <class Visit>
    void walk(Visit visit)
    {
        for (const ProcessObject& slot : _slots) {
            if (const Ref<Listener> listener = slot.listener.lock())
                visit(*listener, slot);
            else
                _purgeNeeded = true;
        }
    }

    std::size_t size() const { return _ranks.size(); }
    bool purgeNeeded() const { return _purgeNeeded; }

    void purge()
    {
        std::erase_if(_slots, [](const ProcessObject& slot) { return !slot.listener; });
        // A listener that was freed without being removed has left its rank behind.
        if (_ranks.size() != _slots.size())
            std::erase_if(_ranks, [this](const auto& entry) { return !find(entry.first); });
        _purgeNeeded = false;
    }

private:
    auto firstNotBefore(Rank rank)
    {
        return std::partition_point(_slots.begin(), _slots.end(),
                                    [rank](const ProcessObject& slot) { return slot.rank < rank; });
    }

    ProcessObject* find(const Listener* listener)
    {
        const auto rank = _ranks.find(listener);
        const auto slot = rank == _ranks.end() ? _slots.end() : firstNotBefore(rank->second);
        return slot != _slots.end() && slot->listener == listener ? &*slot : nullptr;
    }

    std::vector<ProcessObject> _slots;
    std::unordered_map<const Listener*, Rank> _ranks;
    std::unordered_map<const Listener*, std::shared_ptr<bool>> _waiting;
    std::uint64_t _nextSequence = 0;
    bool _purgeNeeded = false;
};

} // namespace dve
