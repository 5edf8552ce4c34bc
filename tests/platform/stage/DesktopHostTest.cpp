/*
 * Runs the desktop host inside the test process and checks the exit status and the reports left
 * behind. A run returns only when it is over, so listeners are put on the stage beforehand, and in
 * the tests that get a window the start function or a frame listener brings about the end.
 */
#include "platform/stage/DesktopHost.h"

#include "foundation/Scope.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/HostBridge.h"
#include "platform/stage/SystemEvents.h"
#include "support/PlatformTest.h"

#include <SDL.h>

namespace dve::test {
namespace {

class DesktopHostTest : public PlatformTest {
protected:
    // The override priority lets the chosen driver win over SDL_VIDEODRIVER in the environment.
    int runWithDriver(const char* driver, const std::function<void()>& start)
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        stage.setStageSize(64, 32);
        return DesktopHost::run({.title = "Test"}, start);
    }
};

TEST_F(DesktopHostTest, ClosingAnnouncesTheExitAndLeavesTimeForOneMoreTick)
{
    std::int64_t exitTime = -1;
    std::int64_t lastFrameTime = -1;
    bool sawQuit = false;
    SystemEvents::instance().received.add([&](const SDL_Event& event) { sawQuit |= event.type == SDL_QUIT; });
    stage.addEventListener(Event::EXITING, [&] { exitTime = clock.milliseconds(); });
    stage.addEventListener(Event::ENTER_FRAME, [&] {
        lastFrameTime = clock.milliseconds();
        clock.advance(20);
    });

    const int status = runWithDriver("offscreen", [] {
        // The reset waits ahead of the quit in SDL's queue, so the run has to live through it to
        // end with status 0.
        for (const Uint32 type : {SDL_RENDER_DEVICE_RESET, SDL_QUIT}) {
            SDL_Event event{.type = type};
            SDL_PushEvent(&event);
        }
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(sawQuit);
    EXPECT_EQ(exitTime, 20);
    // A frame notes the time before moving it, so the last one began 40 ms after the exit was
    // announced.
    EXPECT_EQ(lastFrameTime, 60);
}

TEST_F(DesktopHostTest, TheProgramCanCloseItsWindowThroughTheHostBridge)
{
    stage.addEventListener(Event::ENTER_FRAME, [&] { clock.advance(20); });
    EXPECT_EQ(runWithDriver("offscreen", [] { HostBridge::instance().call("window.close"); }), 0);
    EXPECT_FALSE(HostBridge::instance().available());
}

TEST_F(DesktopHostTest, AFailureEndsTheRunAfterItsFrameWithAFailureStatus)
{
    int frames = 0;
    bool sawExit = false;
    stage.addEventListener(Event::ENTER_FRAME, [&] {
        // Frame 10 is a way out: if the failure did not end the run, the window would close there
        // and the count would tell.
        if (++frames == 2)
            Diagnostics::fail("Nothing to show.");
        else if (frames == 10)
            HostBridge::instance().call(HostBridge::closeWindow);
        clock.advance(20);
    });
    stage.addEventListener(Event::EXITING, [&] { sawExit = true; });

    EXPECT_EQ(runWithDriver("offscreen", [] {}), 1);
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(sawExit);
    EXPECT_THAT(takeReports(), testing::ElementsAre("Nothing to show."));
}

TEST_F(DesktopHostTest, WithoutADisplayOrGlOneLineNamesTheCause)
{
    // SDL knows no driver called absent, so opening the display fails; dummy opens but offers no
    // OpenGL. Either way the start function must not run.
    for (const auto& [driver, cause] :
         {std::pair{"absent", "Cannot open a display: "}, {"dummy", "OpenGL ES 2"}}) {
        EXPECT_EQ(runWithDriver(driver, [] { ADD_FAILURE(); }), 1);
        EXPECT_THAT(takeReports(), testing::ElementsAre(testing::HasSubstr(cause)));
    }
}

TEST_F(DesktopHostTest, WithoutAnySessionNoLibraryAddsALineOfItsOwn)
{
    std::map<std::string, std::string> saved;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(variable)) {
            // The value is copied before unsetenv, which may invalidate the pointer from getenv.
            saved[variable] = value;
            unsetenv(variable);
        }
    const ScopeExit restoring([&] {
        for (const auto& [variable, value] : saved)
            setenv(variable.c_str(), value.c_str(), 1);
    });

    testing::internal::CaptureStderr();
    // Called without the helper, which would force a driver.
    EXPECT_EQ(DesktopHost::run({.title = "Test"}, [] { ADD_FAILURE(); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(takeReports(), testing::ElementsAre(testing::HasSubstr("no X11 or Wayland session")));
}

} // namespace
} // namespace dve::test
