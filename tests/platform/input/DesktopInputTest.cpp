/*
 * Feeds hand-made SDL events to DesktopInput and checks which mouse, key, touch and focus events
 * reach the stage, and in which frame. Each call of after() plays one frame: it moves the clock,
 * hands in the events, delivers what is due and returns the log. Stage events and touches go into
 * the same log, so the expected lists also fix their order among each other. Events that are held
 * back stay queued in the DesktopInput and turn up in a later call.
 */
#include "platform/input/DesktopInput.h"

#include "platform/input/KeyCodes.h"
#include "platform/input/TouchSource.h"
#include "support/PlatformTest.h"

#include <SDL_events.h>

namespace dve::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

SDL_Event button(Uint32 type, int x, int y, Uint32 mouse = 0, Uint8 which = SDL_BUTTON_LEFT)
{
    return {.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}};
}

SDL_Event motion(int x, int y)
{
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

// SDL gives the place of a finger as a fraction of the window. Here y is always the middle, which
// is 540 on the stage.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, SDL_TouchID device = 7)
{
    return {.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = 0.5F}};
}

SDL_Event key(Uint32 type, SDL_Keycode symbol, SDL_Scancode position = SDL_SCANCODE_UNKNOWN)
{
    return {.key = {.type = type, .keysym = {.scancode = position, .sym = symbol}}};
}

SDL_Event window(SDL_WindowEventID what)
{
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

/// The stage is shown at half its size, with bars of 30 above and below.
class DesktopInputTest : public PlatformTest {
protected:
    DesktopInputTest()
    {
        TouchSource::instance().touched.add([this](std::span<const Touch> touches) {
            std::string line;
            for (const Touch& touch : touches)
                line += fmt::format("[{} {},{}]", touch.phase, touch.globalX, touch.globalY);
            _log.push_back(line);
        });
        for (const Name type :
             {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE, KeyboardEvent::KEY_DOWN,
              KeyboardEvent::KEY_UP, Event::ACTIVATE, Event::DEACTIVATE})
            stage.addEventListener(type, [this](Event& event) { _log.push_back(event.type().str()); });
    }

    /// What the stage hears before a frame that comes that much later.
    std::vector<std::string> after(double milliseconds, std::initializer_list<SDL_Event> events = {})
    {
        // The clock moves before the events are handled, so they carry the time of this frame and
        // not of the last.
        clock.advance(milliseconds);
        // A window of 960 by 600 shows the stage at 960 by 540. The point (10, 40) thus becomes
        // (10 * 2, (40 - 30) * 2) = (20, 20), and a point in the upper bar is held at y = 0.
        for (const SDL_Event& event : events)
            _input.handle(event, {960, 600});
        _input.deliver();
        return std::exchange(_log, {});
    }

private:
    DesktopInput _input;
    std::vector<std::string> _log;
};

TEST_F(DesktopInputTest, AQuickClickLastsLongEnoughAndLaterEventsWaitBehindIt)
{
    // The release is held until the press is 100 ms old, and everything after it waits too, so
    // that the order is kept. The key then goes down in the frame of the release, and its own
    // release needs another 100 ms, with the last motion behind it.
    EXPECT_THAT(
        after(0, {button(SDL_MOUSEBUTTONDOWN, 10, 40), motion(20, 0), button(SDL_MOUSEBUTTONUP, 20, 0),
                  key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a), motion(30, 40)}),
        ElementsAre("mouseMove", "mouseDown", "[began 20,20]", "mouseMove", "[moved 40,0]"));
    EXPECT_THAT(after(99), IsEmpty());
    EXPECT_THAT(after(1), ElementsAre("mouseUp", "[ended 40,0]", "keyDown"));
    EXPECT_THAT(after(100), ElementsAre("keyUp", "mouseMove"));
    EXPECT_EQ(stage.pointer(), (Point{60, 20}));
}

TEST_F(DesktopInputTest, AReleaseWaitsForAFrameEvenIfItsPressWasSlowToHandle)
{
    // The listener uses up more than the 100 ms while the press is being delivered. The release
    // must still wait for the next frame, or a game that looks at keys once a frame would miss the
    // press.
    stage.addEventListener(KeyboardEvent::KEY_DOWN, [this] { clock.advance(500); });
    EXPECT_THAT(after(0, {key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a)}), ElementsAre("keyDown"));
    EXPECT_THAT(after(0), ElementsAre("keyUp"));
}

TEST_F(DesktopInputTest, OnlyTheFirstFingerIsThePointerAndImitationsAreIgnored)
{
    // SDL can imitate a mouse from touches and a touch from the mouse, marked by these two ids;
    // taking both would count one press twice. The right button gives nothing either, nor does the
    // mouse's motion while a finger is the pointer.
    EXPECT_THAT(
        after(0, {finger(SDL_FINGERDOWN, 5, 0.25F), button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID),
                  finger(SDL_FINGERDOWN, 0, 0.1F, SDL_MOUSE_TOUCHID),
                  button(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT), motion(1, 1)}),
        ElementsAre("mouseMove", "mouseDown", "[began 480,540]"));
    // The second finger is reported among the touches but moves no pointer, not even once the
    // first is lifted. The finger 5 has been down for 100 ms, so its release is due at once.
    EXPECT_THAT(after(100, {finger(SDL_FINGERDOWN, 9, 0.5F), finger(SDL_FINGERUP, 5, 0.25F),
                            finger(SDL_FINGERMOTION, 9, 0.75F)}),
                ElementsAre("[stationary 480,540][began 960,540]", "mouseUp",
                            "[ended 480,540][stationary 960,540]", "[moved 1440,540]"));
}

TEST_F(DesktopInputTest, LosingFocusEndsTheTouchesFirst)
{
    // The log of this call is dropped; it only sets up a focused window with the button held.
    after(0, {window(SDL_WINDOWEVENT_FOCUS_GAINED), button(SDL_MOUSEBUTTONDOWN, 10, 40)});
    // Losing the focus ends the touch itself, before the deactivation, so the real release that
    // follows finds nothing to end and is silent.
    EXPECT_THAT(after(100, {window(SDL_WINDOWEVENT_FOCUS_LOST), button(SDL_MOUSEBUTTONUP, 10, 40),
                            window(SDL_WINDOWEVENT_FOCUS_GAINED)}),
                ElementsAre("mouseUp", "[ended 20,20]", "deactivate", "activate"));
}

TEST_F(DesktopInputTest, TapsCountWhileTheyAreCloseInTimeAndPlace)
{
    TouchSource& touches = TouchSource::instance();
    int taps = 0;
    touches.touched.add([&](std::span<const Touch> list) { taps = list.back().tapCount; });
    // Each row gives the wait, the place and the count expected. A tap 200 ms later and 5 away is
    // the second; one 95 away starts again at 1, as does one in the same place after 400 ms.
    for (const auto& [wait, x, expected] : {std::array{0, 0, 1}, {200, 5, 2}, {200, 100, 1}, {400, 100, 1}}) {
        clock.advance(wait);
        touches.begin(1, Point(x, 0));
        touches.end(1, Point(x, 0));
        EXPECT_EQ(taps, expected) << wait << ' ' << x;
    }
}

TEST(KeyCodes, FollowTheSymbolAndElseThePosition)
{
    const std::pair<SDL_Keycode, int> cases[] = {
        {SDLK_z, 90},      {SDLK_9, 57},          {SDLK_KP_0, 96},
        {SDLK_KP_9, 105},  {SDLK_F12, 123},       {SDLK_UP, 38},
        {SDLK_QUOTE, 222}, {SDLK_BACKQUOTE, 192}, {SDLK_AC_BACK, KeyboardEvent::backButtonCode}};
    // The position is that of Y throughout, so a code that matches proves that the symbol was
    // used.
    for (const auto& [symbol, code] : cases)
        EXPECT_EQ(translateKey(key(SDL_KEYDOWN, symbol, SDL_SCANCODE_Y).key)->keyCode, code);

    // A Cyrillic letter has no code of its own, so the key's position decides: P gives 80. The
    // caret falls back to its position in the same way.
    EXPECT_EQ(translateKey(key(SDL_KEYDOWN, U'з', SDL_SCANCODE_P).key)->keyCode, 80);
    EXPECT_EQ(translateKey(key(SDL_KEYDOWN, SDLK_CARET, SDL_SCANCODE_GRAVE).key)->keyCode, 192);
    // Neither the symbol nor the unknown position gives a code, so there is no result at all.
    EXPECT_FALSE(translateKey(key(SDL_KEYDOWN, SDLK_VOLUMEUP).key));
}

} // namespace
} // namespace dve::test
