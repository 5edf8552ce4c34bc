/*
 * Plays the game through a rig, once for each of three screen sizes, and checks the rules for
 * lives, score, snowballs, helpers and sharing. The constructor starts a run and switches off the
 * motion of obstacles and flakes, so that a test decides what touches the bird. The helpers place
 * entities by property path, let some ticks pass so that the game's own logic can answer, and the
 * tests then read the result from texts or properties. Lives, score and stock carry over between
 * the steps of a test, so the expected numbers depend on the order of those steps.
 */
#include "drive/GameRig.h"
#include "engine/DVE.h"
#include "engine/core/levels/TemplateManager.h"
#include "game/content/ShareAddresses.h"
#include "platform/input/TouchSource.h"

#include <gmock/gmock.h>

namespace quillmoor::test {
namespace {

using namespace dve;

/// A run in which the player's bird has ridden in, and nothing crosses the slope unless a test puts it there.
class GameRulesTest : public testing::TestWithParam<std::string>, public GameRig {
protected:
    GameRulesTest() : GameRig(screenSizes.at(GetParam()))
    {
        start();
        // Switches off the components for all three sizes, 7 x 3 = 21 in all, so that the loop
        // need not know which of them the current screen uses.
        for (const char* obstacle :
             {"TreeOb", "TreeOb2", "RollingSnow", "DeerOb", "SkierOb", "YetiOb", "SnoBro_01"})
            for (const char* screen : {"LRG", "MED", "SML"})
                set(fmt::format("#{}.Logic_InitializeMotion_{}.registerForTicks", obstacle, screen), false);
        for (const char* colour : {"Blue", "Green", "Yellow", "Orange", "Red"})
            for (const char* screen : {"", "_Small"})
                set(fmt::format("#Flake{}Template.Logic_InitializeFloatingState{}.registerForTicks", colour,
                                screen),
                    false);
        set("#FrontBG.BasicSpatial.x", -3400);
        set("#GlobalGameState.GameStateMachine.currentState", "SCENE_SETUP");
        // The snowman is the last to turn dangerous.
        seconds(6);
        set("#StokeTxt.Properties.stoke", 10);
    }

    // Runs after the body of each test, so a report raised during the run fails the test even if
    // its own checks passed.
    ~GameRulesTest() override { EXPECT_THAT(takeReports(), testing::IsEmpty()); }

    // A tick is 33 ms and a part of a tick is lost: one second gives 1000 / 33 = 30.3, so 30 ticks
    // or 990 ms.
    void seconds(double duration) { ticks(toInt32(duration * 1000 / 33)); }

    static double number(const std::string& path) { return get(path).toNumber(); }
    // This and the next two read the text on the screen, not the property behind it, so they lag
    // until the game has refreshed the text.
    static double lives() { return number("#StokeTxt.Renderer.text"); }
    static double points() { return number("#ScoreTxt.Renderer.text"); }
    static double stock() { return number("#SnowBallCount.Renderer.text"); }
    static Point place(const std::string& entity)
    {
        return *get("#" + entity + ".Spatial.position").asPoint();
    }
    static void put(const std::string& entity, Point there)
    {
        set("#" + entity + ".Spatial.position", there);
    }

    // Writes the text as well as the property, so that points() is right at once, without a tick
    // in between.
    static void setScore(int score)
    {
        set("#ScoreTxt.Properties.score", score);
        set("#ScoreTxt.Renderer.text", score);
    }

    /// Lets the entity touch the other for a moment, then takes it out of the way.
    void meet(const std::string& entity, const std::string& other = "BirdRed")
    {
        put(entity, place(other) - Point{0, 10});
        ticks(3);
        put(entity, {700, -400});
        // These ticks let the contact end, so that the next call counts as a new touch.
        ticks(3);
    }

    // Creates the ball directly, without a tap on the throw button, and leaves the obstacle where
    // the ball hit it.
    void throwAt(const std::string& obstacle)
    {
        const auto ball = DVE::templateManager().instantiateEntityFromCallBack("ThrowSnowBall", {});
        put(obstacle, {200, 100});
        ball->lookupComponentByName("Spatial")->setMember("position", Point{170, 70});
        ticks(3);
        // The reference in ball keeps the object readable after the game has destroyed it.
        EXPECT_TRUE(ball->destroyed()) << obstacle;
    }

    /// The lives that touching the obstacle takes.
    double costOf(const std::string& obstacle, const std::string& bird = "BirdRed")
    {
        const double before = number("#StokeTxt.Properties.stoke");
        meet(obstacle, bird);
        // The bird needs this time to get over a hit. Without it the next obstacle would cost
        // nothing.
        seconds(1);
        return before - number("#StokeTxt.Properties.stoke");
    }
};

TEST_P(GameRulesTest, EveryObstacleCostsALifeAndKnocksTheBirdBackOnce)
{
    const Point home = place("BirdRed");
    for (const char* obstacle :
         {"TreeOb", "TreeOb2", "RollingSnow", "DeerOb", "SkierOb", "YetiOb", "SnoBro_01"}) {
        EXPECT_EQ(costOf(obstacle), 1) << obstacle;
        EXPECT_EQ(place("BirdRed"), home) << obstacle;
    }

    // Uses meet and not costOf, because the second that costOf waits would bring the bird home
    // again.
    meet("TreeOb");
    EXPECT_EQ(get("#BirdRed.BirdState.currentState"), Value("Hurt"));
    EXPECT_EQ(costOf("TreeOb2"), 0) << "it is safe until it is back at home";
    // Ten lives from the constructor, less seven in the loop and one for the last tree, leave 2.
    EXPECT_EQ(lives(), 2);
}

TEST_P(GameRulesTest, EachObstacleAnswersASnowballInItsOwnWay)
{
    throwAt("RollingSnow");
    // The egg test reads a stock of 30 in a run without throws, so this hit leaves four more than
    // that.
    EXPECT_EQ(stock(), 34);
    EXPECT_EQ(costOf("RollingSnow"), 0);

    throwAt("SnoBro_01");
    EXPECT_EQ(costOf("SnoBro_01"), 0);

    // One hit does not stop the yeti, which still costs a life. A second hit makes it harmless,
    // but three seconds later it costs a life again.
    throwAt("YetiOb");
    EXPECT_EQ(costOf("YetiOb"), 1);
    throwAt("YetiOb");
    EXPECT_EQ(costOf("YetiOb"), 0);
    seconds(3);
    EXPECT_EQ(costOf("YetiOb"), 1);

    throwAt("DeerOb");
    EXPECT_EQ(number("#Globals.Data.canCollideDeer"), 0);
    throwAt("SkierOb");
    // Ten lives less the two that the yeti took make 8, so the throws up to here have given one
    // back between them.
    EXPECT_EQ(lives(), 9);
    seconds(5.1);
    EXPECT_EQ(place("DeerOb"), Point(-150, stage.stageHeight() - 100));
    EXPECT_EQ(number("#Globals.Data.canCollideDeer"), 1);
    EXPECT_GT(place("SkierOb").x, 1200);
}

TEST_P(GameRulesTest, FlakesPayByColourAndTheHelperPaysTheSameForAll)
{
    int worth = 0;
    for (const char* colour : {"Blue", "Green", "Yellow", "Orange", "Red"}) {
        const std::string flake = fmt::format("Flake{}Template", colour);
        setScore(0);
        meet(flake);
        // The macro evaluates its arguments once, so worth grows by 100 for each colour: 100 for
        // blue up to 500 for red.
        EXPECT_EQ(points(), worth += 100) << colour;

        put("TestFrostly", {300, 100});
        meet(flake, "TestFrostly");
        // The helper adds 250 on top of the bird's points whatever the colour, so blue ends at 350
        // and red at 750.
        EXPECT_EQ(points(), worth + 250) << colour;
    }
}

TEST_P(GameRulesTest, AnEggComesAtItsScoreAndGivesALifeAndSnowballsToAnEmptyStock)
{
    setScore(1900);
    seconds(1);
    EXPECT_GT(place("EggRed").x, stage.stageWidth());
    setScore(2000);
    seconds(1);
    EXPECT_LT(place("EggRed").x, stage.stageWidth());

    meet("EggRed");
    EXPECT_EQ(lives(), 11);
    // The stock was not empty, so the egg adds no snowballs. Once it is set to 0, the same egg
    // gives 3.
    EXPECT_EQ(stock(), 30);
    EXPECT_EQ(get("#TestFrostly.FrostlyState.currentState"), Value("Moving"));

    set("#SnowBallCount.Properties.snowballs", 0);
    ticks(2);
    meet("EggRed");
    EXPECT_EQ(stock(), 3);

    seconds(15);
    EXPECT_EQ(place("TestFrostly"), Point(-175, 130));
    // meet leaves the egg at x = 700, so a place beyond the stage shows that it has moved on by
    // itself.
    EXPECT_GT(place("EggRed").x, stage.stageWidth()) << "it crosses once a run";
}

TEST_P(GameRulesTest, FriendsJoinAtTheirMilestonesAndShareTheLives)
{
    const std::vector<std::pair<std::string, int>> milestones = {{"BirdGreen", 5000},   {"BirdOrange", 10000},
                                                                 {"BirdGuava", 20000},  {"BirdBlack", 30000},
                                                                 {"BirdPurple", 40000}, {"BirdBlue", 50000}};
    double leaderX = place("BirdRed").x;
    for (const auto& [bird, milestone] : milestones) {
        setScore(milestone - 100);
        seconds(0.5);
        EXPECT_EQ(place(bird).x, -146) << bird;
        setScore(milestone);
        seconds(3.2);
        EXPECT_EQ(place(bird).x, number("#" + bird + ".Properties.startingPositionX")) << bird;
        // std::exchange hands over the x of the bird before and stores this one for the next
        // round, so each friend must ride further left than the last.
        EXPECT_LT(place(bird).x, std::exchange(leaderX, place(bird).x)) << bird;
    }

    const double before = number("#StokeTxt.Properties.stoke");
    // The blue bird is the rearmost, so an obstacle to its left stays further away from the
    // others.
    put("TreeOb", place("BirdBlue") - Point{40, 0});
    ticks(3);
    EXPECT_EQ(lives(), before - 1);
}

TEST_P(GameRulesTest, TheBirdEasesTowardsTheFingerWithinItsBand)
{
    // Each point is a pair of limits, not a place: x holds the topmost y of the bird and y the
    // lowest.
    const std::map<std::string, Point> bands = {
        {"1920x1080", {310, 965}}, {"1280x720", {195, 655}}, {"800x480", {115, 440}}};
    tap({300, 0});
    seconds(2);
    EXPECT_EQ(place("BirdRed").y, bands.at(GetParam()).x);

    const double bottom = stage.stageHeight() - 1;
    tap({300, bottom});
    const double gap = bottom - place("BirdRed").y;
    ticks(1);
    // One tick closes a tenth of the gap, and the tilt is 0.09 of what remains. From 195 towards
    // 719 the gap of 524 shrinks to 471.6 and the tilt is 42.444.
    EXPECT_NEAR(bottom - place("BirdRed").y, gap * 0.9, 1e-6);
    EXPECT_NEAR(number("#BirdRed.Spatial.rotation"), gap * 0.9 * 0.09, 1e-6);
    seconds(2);
    EXPECT_EQ(place("BirdRed").y, bands.at(GetParam()).y);
}

TEST_P(GameRulesTest, OneFingerSteersWhileAnotherThrows)
{
    const std::map<std::string, double> tops = {{"1920x1080", 310}, {"1280x720", 195}, {"800x480", 115}};
    const Point button = *get("#SnowballThrowButton.BasicSpatial.position").asPoint();
    TouchSource& touches = TouchSource::instance();
    touches.begin(0, {300, 0});
    seconds(2);
    const double before = stock();
    touches.begin(1, button);
    ticks(3);
    touches.end(1, button);
    ticks(3);
    EXPECT_EQ(stock(), before - 1);
    EXPECT_TRUE(DVE::lookupEntity("ThrowSnowBall"));
    seconds(2);
    // The first finger is still down, so the bird must not have followed the second one to the
    // button.
    EXPECT_EQ(place("BirdRed").y, tops.at(GetParam()));
    touches.end(0, {300, 0});
}

TEST_P(GameRulesTest, TheEffectsSwitchSilencesAllButTheShoutOut)
{
    const auto heardAnything = [&] {
        // The wait must outlast the sound, or its tail would spoil the next round, which expects
        // silence.
        seconds(4);
        return std::ranges::any_of(audio.takeRecording(), [](float sample) { return sample != 0; });
    };
    set("#Globals.Data.soundsPlaying", 0);
    ticks(2);
    audio.startRecording();
    for (const char* pickup : {"FlakeRedTemplate", "EggRed"}) {
        // The round with effects on comes first and proves that the pickup has a sound, so the
        // silence after it means something.
        for (const int effects : {1, 0}) {
            set("#Globals.Data.soundFX", effects);
            meet(pickup);
            EXPECT_EQ(heardAnything(), effects == 1) << pickup;
        }
    }
    // soundFX is still 0 from the last round, so what is heard here ignores the switch.
    setScore(65000);
    EXPECT_TRUE(heardAnything());
}

TEST_P(GameRulesTest, ALostRunStoresItsScoreAndOffersToShareIt)
{
    setScore(1200);
    set("#StokeTxt.Properties.stoke", 0);
    seconds(1);
    EXPECT_EQ(stores.open("HighScores").get("BestScore"), Value(1200));

    for (const std::string button : {"#TwitterButton", "#FaceBookButton"})
        tap(*get(button + ".BasicSpatial.position").asPoint());
    // Requires both addresses in the order of the taps, and no other page.
    EXPECT_THAT(browser.opened, testing::ElementsAre(firstShareAddress, secondShareAddress));
}

// The screen's name becomes part of the test's name, which GoogleTest limits to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, GameRulesTest, testing::Values("1920x1080", "1280x720", "800x480"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace quillmoor::test
