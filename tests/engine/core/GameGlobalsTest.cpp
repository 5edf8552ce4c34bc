/*
 * Checks the values that expressions can read below the global Game object: screen fit, touches,
 * time, level, controllers, sensors and operating system. Most checks turn an expression into text
 * and compare it with a comma-separated list, so several members are tested at once. The first
 * fixture comes with a running engine, while the later tests prepare the platform first and then
 * call startEngine themselves.
 */
#include "engine/core/GlobalExpressionManager.h"
#include "engine/core/input/InputManager.h"
#include "engine/scripting/ExpressionReference.h"
#include "platform/display/Sprite.h"
#include "platform/stage/DeviceInfo.h"
#include "support/EngineTest.h"
#include "support/PlatformTest.h"

namespace dve::test {

namespace {

std::string evaluate(const std::string& text)
{
    return makeRef<ExpressionReference>(text)->value().toString();
}

/// The fields of an object, as "1,2,3".
std::string fields(std::string_view object, std::string_view names)
{
    // The array that the statement leaves in returnVal turns to text with commas between its
    // elements, so an element without text shows as nothing between two commas.
    return evaluate(fmt::format("0; with ({}) returnVal = [{}]", object, names));
}

void startEngine()
{
    const auto mainClass = makeRef<Sprite>();
    Stage::instance().addChild(mainClass);
    DVE::startup(mainClass.get());
}

} // namespace

using GameGlobalsTest = EngineTest;

TEST_F(GameGlobalsTest, FitsTheBaseSizeToTheScreenOnEveryResize)
{
    // No base size is set yet, so the scale comes out as Infinity while the offset stays 0.
    EXPECT_EQ(fields("Game.Screen", "fullScreenScale, screenLeftOffset"), "Infinity,0");
    GlobalExpressionManager::instance().baseScreenSize = Point{1920, 1080};

    // The longer side is fitted to the 1920 and the smaller ratio wins. The offset is half the
    // spare width in base units, rounded: 1792 by 828 gives 828 / 1080 = 0.767, then (1792 / 0.767
    // - 1920) / 2 = 208.7, so 209.
    const struct {
        int width, height;
        double scale, leftOffset;
    } cases[] = {
        {2400, 1080, 1, 240}, {1080, 2400, 1, 240},          {1792, 828, 828 / 1080.0, 209},
        {2047, 1080, 1, 64},  {1280, 720, 1280 / 1920.0, 0}, {1024, 768, 1024 / 1920.0, 0},
    };
    for (const auto& [width, height, scale, leftOffset] : cases) {
        stage.setStageSize(width, height);
        EXPECT_EQ(fields("Game.Screen", "width, screenResolutionY, fullScreenScale, screenLeftOffset"),
                  Array::of({width, height, scale, leftOffset})->toString());
        EXPECT_EQ(fields("Game.Screen", "isLandscapeLayout, isPortraitLayout"), "true,false");
    }
    EXPECT_EQ(get(newEntity(), "#Game.Screen.height"), Value(768));
}

// Touch points do not exist until the first tick publishes them. With the time scale at 0,
// virtualTime stays at two ticks of 33 ms, yet touches and gameTime still move on.
TEST_F(GameGlobalsTest, FollowsTouchesAndTheClockWhilePaused)
{
    const auto touch = [](Name phase) {
        DVE::inputManager().simulateTouch({{Touch{.phase = phase, .globalX = 30, .globalY = 40}}});
    };
    EXPECT_EQ(evaluate("Game.Touch.TouchPoint1"), "undefined");
    ticks(2);
    const double gameTime = get(newEntity(), "#Game.Time.gameTime").toNumber();
    loop().setTimeScale(0);

    touch(TouchPhase::BEGAN);
    ticks();
    EXPECT_EQ(fields("Game.Touch.TouchPoint1", "isTouching, x, y, pressure"), "true,30,40,NaN");
    EXPECT_EQ(fields("Game.Touch.TouchPoint10", "isTouching, x"), "false,NaN");
    EXPECT_EQ(fields("Game.Time", "virtualTime, timeScale, deltaTime * 30"), "66,0,1");
    EXPECT_EQ(fields("Game.Level", "currentLevel, levelCount"), "-1,0");
    EXPECT_GT(get(newEntity(), "#Game.Time.gameTime").toNumber(), gameTime);

    touch(TouchPhase::ENDED);
    ticks();
    // A lifted finger clears isTouching but leaves its last position readable.
    EXPECT_EQ(fields("Game.Touch.TouchPoint1", "isTouching, x, y"), "false,30,40");
}

using GameGlobalsStartTest = PlatformTest;

TEST_F(GameGlobalsStartTest, NeedsTheEngineAndKeepsMembersThatExist)
{
    EXPECT_THAT([] { GlobalExpressionManager::instance(); },
                testing::ThrowsMessage<Error>("Game engine has to be started first!"));

    // Set before the start, so that startup finds a Game object with a Mouse in it and has to add
    // its own members without replacing kept.
    DVE::GLOBAL_DYNAMIC_OBJECT().setMember("Game",
                                           DynamicObject::of({{"Mouse", DynamicObject::of({{"kept", 1}})}}));
    stage.setStageSize(800, 800);
    startEngine();
    EXPECT_EQ(fields("Game", "Mouse.kept, Screen.isLandscapeLayout, Screen.isPortraitLayout"),
              "1,false,false");
    EXPECT_EQ(fields("Game.Controllers.Controller4", "active, id, Left_Trigger.value, Right_Stick.angle"),
              "0,,0,0");
    EXPECT_EQ(fields("Entity.Game", "Screen == Game.Screen, typeof System"), "true,undefined");
}

TEST_F(GameGlobalsStartTest, PublishesTheSensorsAsTheyReport)
{
    // Support is declared before the engine starts, and isSupported is read straight after it. The
    // reports further down show at once, without a tick between, and later frames must not
    // overwrite the orientation.
    MotionSensors& sensors = MotionSensors::instance();
    sensors.supportsOrientationChange = sensors.hasAccelerometer = true;
    startEngine();
    EXPECT_EQ(fields("Game.Accelerometer", "isSupported, isMuted, z"), "true,false,0");

    sensors.accelerometerUpdated.dispatch({1, 2, 3, 40});
    sensors.orientationChanged.dispatch(Orientation::RotatedLeft);
    EXPECT_EQ(fields("Game.Accelerometer", "x, y, z, timestamp"), "1,2,3,40");
    EXPECT_EQ(evaluate("Game.Screen.screenOrientation"), "left-hand");
    frames(5);
    EXPECT_EQ(evaluate("Game.Screen.screenOrientation"), "left-hand");
}

TEST(GameGlobals, NameTheEnvironmentAfterTheOperatingSystem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Linux", "android"}, {"Mac on Win", "windows"}, {"iPad4", "ios"}, {"Other", "web"}};
    for (const auto& [osName, environment] : cases) {
        // The rig lives for one row, so each operating system name is in place before a fresh
        // engine start. "Mac on Win" holds two system names and must count as windows.
        const PlatformRig platform;
        DeviceInfo::instance().osName = osName;
        startEngine();
        EXPECT_EQ(evaluate("Game.System.Environment"), environment);
    }
}

} // namespace dve::test
