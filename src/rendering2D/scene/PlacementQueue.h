#pragma once

#include "foundation/Ref.h"

namespace dve {

/// The objects that wait for their position in a view to exist. Meanwhile each is shown in the last place,
/// so that a position past the end is the last.
class PlacementQueue {
public:
    /// Places the object through `bool tryInsert(object, position)`, which shows it at the position, or in
    /// the last place while the view shows fewer other objects, and tells whether it had its position. Then
    /// each waiting one gets another try; if it does not fit, it waits too. A negative position places
    /// nothing.
    template <class Insert>
    void place(const Ref<Object>& object, int position, Insert tryInsert)
    {
        if (position < 0)
            return;
        withdraw(object);
        if (!tryInsert(object, position))
            return _waiting.push_back({object, position});
        for (Placement& placement : std::exchange(_waiting, {}))
            if (!tryInsert(placement.object, placement.position))
                _waiting.push_back(std::move(placement));
    }

    void withdraw(const Ref<Object>& object)
    {
        std::erase_if(_waiting, [&](const Placement& placement) { return placement.object == object; });
    }

private:
    struct Placement {
        Ref<Object> object;
        int position;
    };

    std::vector<Placement> _waiting;
};

} // namespace dve
