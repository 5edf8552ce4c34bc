#include "platform/stage/DesktopHost.h"

#include "platform/gpu/GpuSystem.h"
#include "platform/input/controllers/SdlGameInput.h"
#include "platform/stage/Clock.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/HostBridge.h"
#include "platform/stage/Stage.h"
#include "platform/stage/SystemEvents.h"

#include <SDL_events.h>
#include <thread>

namespace dve {

namespace {

/// One tick of the engine, rounded up, so that rules can still react to the exit.
constexpr int exitGraceMilliseconds = 34;

/// While text input is on, an input method may take keys for itself.
void updateTextInput()
{
    const bool isWanted = Stage::instance().wantsTextInput();
    if (isWanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!isWanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace

int DesktopHost::run(const Options& options, const std::function<void()>& start)
{
    try {
        DesktopHost host(options);
        start();
        host.runUntilClosed();
        return Diagnostics::instance().hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Diagnostics::report(error.what());
        return EXIT_FAILURE;
    }
}

DesktopHost::DesktopHost(const Options& options)
    : _window(options.title, options.fullScreen ? GlWindow::Mode::FullScreen : GlWindow::Mode::Windowed)
{
    Runtime::install<GameInput, SdlGameInput>();
    HostBridge::instance().functions[HostBridge::closeWindow] = [this] {
        _isClosed = true;
        return Value();
    };
}

DesktopHost::~DesktopHost()
{
    HostBridge::instance().functions.erase(HostBridge::closeWindow);
}

void DesktopHost::runUntilClosed()
{
    const Diagnostics& diagnostics = Diagnostics::instance();
    while (!_isClosed && !diagnostics.hasFailed())
        runFrame();
    // A program that has failed has nothing left for its rules to wind up.
    if (diagnostics.hasFailed())
        return;

    Diagnostics::guard([] { Stage::instance().dispatchEventWith(Event::EXITING); });
    const Clock& clock = Clock::instance();
    const std::int64_t end = clock.milliseconds() + exitGraceMilliseconds;
    while (clock.milliseconds() < end)
        runFrame();
    // Only a frame that starts after the time has passed is sure to run the tick.
    runFrame();
}

void DesktopHost::runFrame()
{
    waitForNextFrame();
    pumpEvents();
    _input.deliver();
    Stage::instance().runFrame();
    // Once the window or its display has gone, nothing may reach them: every request to a display that has
    // gone fails, and some of them crash. The game ends as it does when its window is closed.
    if (_window.isLost()) {
        _isClosed = true;
        return;
    }
    updateTextInput();
    if (_window.isMinimized() || GpuSystem::instance().isSuspended())
        return;
    Diagnostics::guard([this] { _window.compositor().drawFrame(_window.pixelSize()); });
    _window.present();
}

void DesktopHost::pumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            _isClosed = true;
        else if (event.type == SDL_RENDER_DEVICE_RESET)
            _window.replaceContext();
        _input.handle(event, _window.size());
        Diagnostics::guard([&] { SystemEvents::instance().received.dispatch(event); });
    }
}

void DesktopHost::waitForNextFrame()
{
    // Where waiting for the display sets the pace, the time has passed already. A late frame is not made up
    // for.
    const auto period =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / Stage::instance().nominalFrameRate();
    _nextFrame = std::max(_nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

} // namespace dve
