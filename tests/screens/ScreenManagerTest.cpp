/*
 * Tests the screen stack with two screens that write down their calls: only the top one is ticked,
 * and a screen gets hide when it is covered and show again when it is uncovered.
 */
#include "screens/ScreenManager.h"

#include "screens/BaseScreen.h"
#include "support/EngineTest.h"

namespace dve::test {
namespace {

struct TracingScreen : BaseScreen {
    // A parent at this point means that the screen was put on the display before onShow ran.
    void onShow() override { trace += parent() ? "show " : "show-off-display "; }
    void onHide() override { trace += "hide "; }
    void onTick(double) override { trace += "tick "; }

    std::string trace;
};

class ScreenManagerTest : public EngineTest {
protected:
    ScreenManagerTest()
    {
        screens.registerScreen("game", game);
        screens.registerScreen("splash", splash);
    }

    ScreenManager& screens = DVE::screenManager();
    Ref<TracingScreen> game = makeRef<TracingScreen>();
    Ref<TracingScreen> splash = makeRef<TracingScreen>();
};

TEST_F(ScreenManagerTest, OnlyTheTopScreenIsShownAndTickedEvenWhilePaused)
{
    loop().setTimeScale(0);
    screens.moveto("game");
    screens.push("splash");
    // The throw for an unknown name must come before splash is hidden: its trace below has only
    // one hide, from the pop.
    EXPECT_THROW(screens.push("missing"), Error);
    ticks();
    screens.pop();
    EXPECT_EQ(game->trace, "show hide show ");
    EXPECT_EQ(splash->trace, "show tick hide ");
    EXPECT_EQ(splash->parent(), nullptr);

    screens.pop();
    screens.pop();
    EXPECT_EQ(screens.getCurrentScreen(), nullptr);
    expectProblems("Trying to pop empty ScreenManager.");
}

TEST_F(ScreenManagerTest, AScreenThatIsStillOnTheStackStaysOnTheDisplay)
{
    screens.push("game");
    screens.push("game");
    // The screen taken off is also the one uncovered, so removing it from the display without a
    // look at the stack would lose it.
    screens.pop();
    EXPECT_EQ(game->parent(), DVE::mainClass());
}

} // namespace
} // namespace dve::test
