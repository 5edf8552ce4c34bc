#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>

namespace dve::bench {

/// Reports the calls of `operator new` for each iteration as the counter "allocs". Make one right before the
/// benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& _state;
    std::uint64_t _atStart;
};

} // namespace dve::bench
