/*
 * Plays the whole game at random on three screen sizes and checks it after each frame for reports,
 * counters out of range, piled-up entities and a badly reset run. `RandomPlayer` first moves its
 * fingers and then advances the rig by one frame, whose length the test adds up until the asked
 * time has been played. The fixture starts the game in its constructor and remembers the last
 * state, from which it tells a new run from a resumed one. Heap use is compared with a reading
 * taken once the first minute is over.
 */
#include "drive/GameRig.h"
#include "engine/DVE.h"
#include "engine/core/objects/DVGroup.h"
#include "platform/input/TouchSource.h"

#include <gmock/gmock.h>
#include <malloc.h>
#include <random>

namespace quillmoor::test {
namespace {

using namespace dve;

/// Plays with three fingers and no sense: anywhere, on every button, in frames of any length.
class RandomPlayer {
public:
    RandomPlayer(GameRig& rig, std::uint32_t seed) : _rig(rig), _random(seed) {}

    /// Plays one frame, and gives its length in milliseconds.
    double playFrame()
    {
        // Touches come before the frame, so that the frame sees them.
        for (int finger = 0; finger < std::ssize(_fingers); ++finger)
            useFinger(finger);
        // About one frame in fifty may last up to half a second, which tries the game with long
        // steps as well as smooth ones.
        const double milliseconds = chance(0.02) ? between(1, 500) : between(8, 34);
        _rig.frame(milliseconds);
        return milliseconds;
    }

private:
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }
    bool chance(double probability) { return between(0, 1) < probability; }

    void useFinger(int finger)
    {
        TouchSource& touches = TouchSource::instance();
        // An empty position means that the finger is up. At most one branch below runs, so a
        // finger is not put down and lifted in the same frame.
        std::optional<Point>& position = _fingers[finger];
        // A raised finger goes down in 3 frames of 100. A lowered one is lifted in 10 of 100 and
        // otherwise moves in 5 of 100 of the rest. A draw is made only when the position allows
        // that branch, so reordering these tests changes what a seed plays.
        if (!position && chance(0.03))
            touches.begin(finger, position.emplace(chance(0.5) ? someWidget() : anywhere()));
        else if (position && chance(0.1))
            touches.end(finger, *std::exchange(position, std::nullopt));
        else if (position && chance(0.05))
            touches.move(finger, position.emplace(anywhere()));
    }

    Point anywhere() { return {between(0, _rig.stage.stageWidth()), between(0, _rig.stage.stageHeight())}; }

    /// Every button has a "BasicSpatial", whether it is showing or not.
    Point someWidget()
    {
        const auto& entities = dynamic_cast<DVGroup&>(*DVE::lookup("SceneEntities"));
        const Rectangle screen(0, 0, _rig.stage.stageWidth(), _rig.stage.stageHeight());
        // Draws again until an entity has a spatial with a position, so the group must hold at
        // least one. A position off the screen is replaced by a random point.
        for (;;) {
            IEntity* entity = entities.getItem(toInt32(between(0, entities.length())))->asEntity();
            IEntityComponent* spatial = entity->lookupComponentByName("BasicSpatial");
            if (const auto position = spatial ? spatial->getMember("position").asPoint() : std::nullopt)
                return screen.contains(*position) ? *position : anywhere();
        }
    }

    GameRig& _rig;
    std::mt19937 _random;
    std::array<std::optional<Point>, 3> _fingers;
};

class RandomPlayTest : public testing::TestWithParam<std::string>, public GameRig {
protected:
    RandomPlayTest() : GameRig(screenSizes.at(GetParam())) { start(); }

    static double number(const std::string& path) { return get(path).toNumber(); }

    /// QUILLMOOR_PLAY_MINUTES asks for a longer run than the suite has time for, and QUILLMOOR_PLAY_SEED
    /// for another way of playing.
    static double millisecondsToPlay()
    {
        const char* minutes = std::getenv("QUILLMOOR_PLAY_MINUTES");
        // Two minutes are 120000 ms of game time, not of the clock on the wall.
        return (minutes ? stringToNumber(minutes) : 2) * 60'000;
    }

    /// Within its first minute on the small screen, the default seed ends a run while the bird is still
    /// riding in, and plays again before that ride would have ended.
    static std::uint32_t seed()
    {
        const char* text = std::getenv("QUILLMOOR_PLAY_SEED");
        // The test is written as a negation so that NaN, for which each comparison is false, is
        // refused too. It has to come before the cast, which has no defined result for a value out
        // of range. 1.5 fails on `floor`, and 4294967295 is the last seed taken.
        const double seed = text ? stringToNumber(text) : 329;
        if (!(seed >= 0 && seed <= std::numeric_limits<std::uint32_t>::max() && seed == std::floor(seed)))
            throw std::invalid_argument(
                fmt::format("QUILLMOOR_PLAY_SEED is not a whole number from 0 to {}: {}",
                            std::numeric_limits<std::uint32_t>::max(), text));
        return static_cast<std::uint32_t>(seed);
    }

    void checkTheGame()
    {
        ASSERT_THAT(takeReports(), testing::IsEmpty());
        ASSERT_GE(number("#StokeTxt.Properties.stoke"), 0);
        ASSERT_GE(number("#SnowBallCount.Properties.snowballs"), 0);
        ASSERT_TRUE(get("#BirdRed.Spatial.position").asPoint()->isFinite());
        // An absent group casts to null and counts as no entities.
        const auto* spawned = dynamic_cast<DVGroup*>(DVE::lookup("SpawnedEntities"));
        ASSERT_LT(spawned ? spawned->length() : 0, 40);

        const std::string state = get("#GlobalGameState.GameStateMachine.currentState").toString();
        // The state is swapped on each call, so a change is seen once. Going from GAME_PAUSED to
        // GAME_RUNNING resumes a run, while coming from anything else, the empty text before the
        // first call included, begins one.
        const std::string before = std::exchange(_state, state);
        if (state == "GAME_RUNNING" && before != "GAME_RUNNING" && before != "GAME_PAUSED")
            checkTheNewRun();
    }

    void checkTheNewRun()
    {
        ++runs;
        ASSERT_LT(number("#FrontBG.BasicSpatial.x"), -100) << "the title page covers the run";
        ASSERT_EQ(number("#SnowBallCount.Properties.snowballs"), 30);
        ASSERT_EQ(number("#StokeTxt.Properties.stoke"), 1);
        ASSERT_EQ(number("#ScoreTxt.Properties.score"), 0);
    }

    int runs = 0;

private:
    std::string _state;
};

TEST_P(RandomPlayTest, NoWayOfPlayingBreaksTheGameOrFillsTheHeap)
{
    RandomPlayer player(*this, seed());
    // The reading is made once, after the first frame that takes play past 60000 ms. A shorter run
    // leaves it at 0, and the whole heap would then count as growth.
    std::size_t heapWhenWarm = 0;
    for (double played = 0; played < millisecondsToPlay();) {
        played += player.playFrame();
        // A failed ASSERT leaves only the function it stands in, so the wrapper is what ends this
        // loop.
        ASSERT_NO_FATAL_FAILURE(checkTheGame()) << "after " << played << " ms";
        if (heapWhenWarm == 0 && played > 60'000)
            heapWhenWarm = mallinfo2().uordblks;
    }
    EXPECT_GT(runs, 1);
    // The platform's stand-ins keep bounded records, so that this measures the game.
    const auto heapGrowth = static_cast<std::int64_t>(mallinfo2().uordblks - heapWhenWarm);
    // The difference was made signed, so a heap that shrank gives a negative number instead of a
    // huge one.
    EXPECT_LT(heapGrowth, 1'000'000);
    RecordProperty("runs", runs);
    RecordProperty("heapGrowth", std::to_string(heapGrowth));
}

// Each value is a key of `screenSizes` and, through the lambda, the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Screens, RandomPlayTest, testing::Values("1920x1080", "1280x720", "800x480"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace quillmoor::test
