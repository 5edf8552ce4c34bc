/*
 * Feeds key, mouse and touch events through the stage or the input manager and checks the state
 * and the calls that result. The changes of a key, such as just pressed, are read after a tick,
 * while positions and held keys can be read straight after the event. The last test puts an input
 * map on top, which turns the same events into handler calls.
 */
#include "engine/core/input/InputManager.h"
#include "engine/core/input/InputMap.h"
#include "support/EngineTest.h"

namespace dve::test {
namespace {

class InputTest : public EngineTest {
protected:
    // Passes on the answer of the stage, which is false when the default behaviour of the key was
    // prevented.
    bool key(Name type, const InputKey& key)
    {
        return stage.sendKeyEvent(makeRef<KeyboardEvent>(type, key.keyCode()));
    }
    void mouse(Name type, Point at) { stage.sendMouseEvent(makeRef<MouseEvent>(type, at)); }
    void touch(std::initializer_list<Touch> touches) { input.simulateTouch(touches); }

    // The base class is constructed before this member, so its setup has run when the manager is
    // asked for.
    InputManager& input = DVE::inputManager();
};

// Code 0 stands for a name that is not known, as with F10 or an empty name. Aliases such as Return
// and ENTER lead to one and the same key object, which is why addresses are compared.
TEST(InputKey, NamesReadInAnyCaseAndEachCodeWritesOneNameThatReadsBack)
{
    const std::pair<const char*, int> codes[] = {
        {"return", 13}, {"Touch1", 301},    {"TOUCH_1", 0},      {"F10", 0},
        {"0", 48},      {"number_0", 48},   {"NUMPAD_0", 96},    {"semicolon", 186},
        {"PIPE", 220},  {"LEFT_ARROW", 37}, {"back_quote", 192}, {"", 0},
    };
    for (const auto& [name, code] : codes)
        EXPECT_EQ(InputKey::stringToCode(name), code) << name;
    EXPECT_EQ(InputKey::stringToKey("Return"), &InputKey::ENTER);
    EXPECT_EQ(InputKey::stringToKey("F10"), nullptr);
    EXPECT_EQ(&InputKey::LEFT_ARROW, &InputKey::LEFT);
    EXPECT_EQ(InputKey::staticTypeMap().size(), 174U);

    for (const int unnamed : {0, 121, 300, 311})
        EXPECT_TRUE(InputKey::codeToString(unnamed).isNull()) << unnamed;
    // An input map files a key under the name that it writes, and looks that name up again later.
    for (const auto& [name, key] : InputKey::staticTypeMap()) {
        const int code = static_cast<const InputKey*>(key)->keyCode();
        const Text written = InputKey::codeToString(code);
        EXPECT_EQ(InputKey::stringToKey(written.str()), key) << name;
        EXPECT_EQ(InputKey::codeToString(code), written);
    }
}

// The first tick after the press shows the change and the second no longer does, while the key
// itself stays down.
TEST_F(InputTest, AChangeShowsForExactlyOneTickEvenWhilePaused)
{
    loop().setTimeScale(0);
    input.getKeyData(65).preventDefaultBehaviour = true;
    EXPECT_FALSE(key(KeyboardEvent::KEY_DOWN, InputKey::A));
    for (const bool expected : {true, false}) {
        ticks();
        EXPECT_EQ(input.keyJustPressed(65), expected);
        EXPECT_TRUE(DVE::isKeyDown(InputKey::A));
    }
    key(KeyboardEvent::KEY_UP, InputKey::A);
    ticks();
    EXPECT_TRUE(input.keyJustReleased(65));
}

TEST_F(InputTest, AButtonPressThatHitsNothingIsHeardOnce)
{
    int presses = 0;
    input.addEventListener(MouseEvent::MOUSE_DOWN, [&] { ++presses; });
    mouse(MouseEvent::MOUSE_DOWN, {30, 40});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(input.getKeyData(InputKey::MOUSE_BUTTON.keyCode()).stageY, 40);
}

// Each finger keeps the slot it began in: 8 stays in the second one after 7 has left the first.
// The stationary touch carries no position, and the 2 from the start must survive it. The mouse
// button follows the touch and has to be released too.
TEST_F(InputTest, NoSlotStaysDownAfterTwoFingersLiftInOrder)
{
    touch({{7, TouchPhase::BEGAN, 1, 2}});
    EXPECT_TRUE(DVE::isKeyDown(InputKey::MOUSE_BUTTON));
    touch({{7, TouchPhase::STATIONARY}, {8, TouchPhase::BEGAN}});
    EXPECT_EQ(input.getKeyData(InputKey::TOUCH_1.keyCode()).stageY, 2);
    touch({{7, TouchPhase::ENDED}, {8, TouchPhase::STATIONARY}});
    EXPECT_TRUE(input.isTouching(InputKey::TOUCH_2.keyCode()));
    touch({{8, TouchPhase::ENDED}});
    EXPECT_FALSE(input.isAnyKeyDown());
}

// The moves to 10, 50 and 55 give 0 and then 55 - 50 = 5; the jump of 40 is not passed on as
// movement. After destroy the release of the space bar reaches no handler.
TEST_F(InputTest, AMapCallsHandlersForKeysAndForMovementAfterTheFirstEvents)
{
    std::string calls;
    const auto record = [&](double value, int keyCode) { calls += fmt::format("{}={} ", keyCode, value); };
    const auto map = makeRef<InputMap>();
    map->deserialize(XmlNode::parse("<map><jump>space_bar</jump></map>"));
    map->mapActionToHandler("jump", record);
    map->mapKeyToHandler(&InputKey::MOUSE_X, record);
    EXPECT_THROW(map->mapKeyToHandler(nullptr, record), Error);
    EXPECT_THROW(map->mapKeyToHandler(&InputKey::INVALID, record), Error);

    key(KeyboardEvent::KEY_DOWN, InputKey::SPACE);
    for (const double x : {10, 50, 55})
        mouse(MouseEvent::MOUSE_MOVE, {x, 0});
    map->destroy();
    key(KeyboardEvent::KEY_UP, InputKey::SPACE);
    EXPECT_EQ(calls, "32=1 254=0 254=5 ");
}

} // namespace
} // namespace dve::test
