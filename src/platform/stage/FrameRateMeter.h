#pragma once

#include <cstdint>
#include <optional>

namespace dve {

/// Measures the frame rate and the memory in use, twice a second.
class FrameRateMeter {
public:
    struct Reading {
        double framesPerSecond;
        std::size_t megabytes;
    };

    FrameRateMeter();

    /// What to show before the first measurement.
    static Reading idleReading();
    /// Called once for each frame; gives a reading whenever a new one is due.
    std::optional<Reading> countFrame();

private:
    std::int64_t _countingSince;
    int _frames = 0;
};

} // namespace dve
