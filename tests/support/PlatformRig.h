#pragma once

#include "platform/audio/SilentAudioOutput.h"
#include "platform/io/Browser.h"
#include "platform/io/LocalStores.h"
#include "platform/stage/Clipboard.h"
#include "platform/stage/Clock.h"
#include "platform/stage/Stage.h"
#include "support/TestAssets.h"

#include <string>
#include <vector>

namespace dve::test {

/// A fresh runtime whose platform is driven by hand: no window, sound device, browser or data folder, a
/// stepped clock and a fixed seed.
class PlatformRig {
public:
    PlatformRig();

    /// Lets the time pass, then runs one frame.
    void frame(double milliseconds = 1000.0 / Stage::frameRate);
    void frames(int count, double milliseconds = 1000.0 / Stage::frameRate);
    /// Runs frames, with real pauses between them, until something that takes real time has happened: a
    /// server's answer, say. False if it has not after many seconds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& happened);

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
    TestAssets& assets = Runtime::install<AssetFolder, TestAssets>();
    LocalStores& stores = Runtime::install<LocalStores>(LocalStores::inMemory);
    RecordingBrowser& browser = Runtime::install<Browser, RecordingBrowser>();
    SilentAudioOutput& audio = Runtime::install<AudioOutput, SilentAudioOutput>();
};

} // namespace dve::test
