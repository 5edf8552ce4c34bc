#pragma once

#include "foundation/Ref.h"

#include <unordered_map>

namespace dve {

/// Frees the reference cycles that scripts have made, when it goes itself.
///
/// A new object can only point at older ones, so every cycle passes through an object that was written to
/// later. Emptying those is enough.
class CycleBreaker {
public:
    CycleBreaker() = default;
    CycleBreaker(const CycleBreaker&) = delete;
    CycleBreaker& operator=(const CycleBreaker&) = delete;
    ~CycleBreaker();

    /// Notes an object or program into which another object was stored. It is not kept alive.
    void watch(Object& holder);

private:
    std::unordered_map<const Object*, Weak<Object>> _holders;
    std::size_t _sizeAfterSweep = 0;
};

} // namespace dve
