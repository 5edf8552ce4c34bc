#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread, so that the software rasteriser's workers do not count.
thread_local std::uint64_t allocations = 0;

} // namespace

// The address sanitizer brings its own allocator.
#ifndef QUILLMOOR_SANITIZE

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif

namespace dve::bench {

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _atStart(allocations)
{
}

AllocationCounter::~AllocationCounter()
{
    const auto counted = static_cast<double>(allocations - _atStart);
    _state.counters["allocs"] = {counted, benchmark::Counter::kAvgIterations};
}

} // namespace dve::bench
