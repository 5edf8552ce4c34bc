#pragma once

#include "foundation/Runtime.h"

#include <cstdint>

namespace dve {

/// The program's one source of chance. It starts from a seed of the system's unless it is given one.
class Random {
public:
    static Random& instance() { return Runtime::get<Random>(); }

    Random();

    /// The same seed gives the same draws on every machine.
    void seed(std::uint64_t seed) { _state = seed; }
    /// Uniform in [0, 1).
    double next();

private:
    std::uint64_t _state;
};

} // namespace dve
