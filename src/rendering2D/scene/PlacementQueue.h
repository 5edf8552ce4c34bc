#pragma once

#include "foundation/Ref.h"

namespace dve {

/// The objects that wait for their position in a view to exist.
class PlacementQueue {
public:
    /// Places the object through `bool tryInsert(object, position)` and then gives each waiting one another
    /// try; if it does not fit, it waits too. A negative position places nothing.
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
