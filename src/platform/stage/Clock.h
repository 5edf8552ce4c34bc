#pragma once

#include "foundation/Runtime.h"

#include <chrono>
#include <cstdint>

namespace dve {

class SystemClock;

/// The source of time for the whole program.
class Clock {
public:
    using DefaultForm = SystemClock;

    static Clock& instance();

    virtual ~Clock() = default;
    /// Whole milliseconds since the program started.
    virtual std::int64_t milliseconds() const = 0;
};

/// Real time.
class SystemClock final : public Clock {
public:
    std::int64_t milliseconds() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Time that passes only when told to, for tests and the driver.
class SteppedClock final : public Clock {
public:
    /// Fractions add up, so that sixty steps of 1000 / 60 make one second.
    void advance(double milliseconds) { _now += milliseconds; }

    std::int64_t milliseconds() const override;

private:
    double _now = 0;
};

} // namespace dve
