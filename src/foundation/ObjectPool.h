#pragma once

#include "foundation/Lists.h"
#include "foundation/Runtime.h"

#include <deque>

namespace dve {

/// The runtime's idle objects of one class, for reuse.
template <class T>
class ObjectPool {
public:
    /// The object that has been idle longest, or a new one.
    static Ref<T> take()
    {
        auto& idle = Runtime::get<ObjectPool>()._idle;
        if (idle.empty())
            return makeRef<T>();
        Ref<T> object = idle.front();
        idle.pop_front();
        return object;
    }

    /// Giving the same object back twice does no harm.
    static void giveBack(T* object)
    {
        auto& idle = Runtime::get<ObjectPool>()._idle;
        if (!containsItem(idle, object))
            idle.emplace_back(object);
    }

private:
    std::deque<Ref<T>> _idle;
};

} // namespace dve
