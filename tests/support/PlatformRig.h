#pragma once

#include "platform/stage/Clipboard.h"
#include "platform/stage/Clock.h"
#include "platform/stage/Stage.h"

#include <string>
#include <vector>

namespace dve::test {

/// A fresh runtime whose platform is driven by hand: no window, a stepped clock and a fixed seed.
class PlatformRig {
public:
    PlatformRig();

    /// Lets the time pass, then runs one frame.
    void frame(double milliseconds = 1000.0 / Stage::frameRate);
    void frames(int count, double milliseconds = 1000.0 / Stage::frameRate);

    /// What would have gone to standard error since the last call.
    std::vector<std::string> takeReports() { return std::exchange(_reports, {}); }

private:
    // Declared first, so that they outlive whatever the runtime's end reports.
    std::vector<std::string> _reports;
    Runtime _runtime;

public:
    SteppedClock& clock = Runtime::install<Clock, SteppedClock>();
    MemoryClipboard& clipboard = Runtime::install<Clipboard, MemoryClipboard>();
    Stage& stage = Stage::instance();
};

} // namespace dve::test
