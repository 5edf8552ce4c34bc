#pragma once

#include "platform/input/DesktopInput.h"
#include "platform/stage/GlWindow.h"

#include <chrono>

namespace dve {

/// Shows the stage in a window, and feeds it frames and input.
///
///     Runtime runtime;
///     Stage::instance().setStageSize(1280, 720);
///     return DesktopHost::run({.title = "Demo"}, [] { Stage::instance().addChild(makeRef<Demo>()); });
class DesktopHost {
public:
    struct Options {
        std::string title;
        bool fullScreen = false;
    };

    /// Opens the window, calls `start` and runs until the window is closed or the program fails
    /// (`Diagnostics::fail`). Returns the exit status; the cause of a failure has gone to standard error.
    static int run(const Options& options, const std::function<void()>& start);

private:
    explicit DesktopHost(const Options& options);
    ~DesktopHost();

    void runUntilClosed();
    void runFrame();
    void pumpEvents();
    void waitForNextFrame();

    GlWindow _window;
    DesktopInput _input;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _isClosed = false;
};

} // namespace dve
