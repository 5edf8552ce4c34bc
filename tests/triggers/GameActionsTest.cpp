/*
 * Tests the actions that change the state of the whole game: pause and volume, time scale,
 * simulated keys and the current level. Each test runs an action through a trigger or rule, then
 * asks the loop or the manager concerned what has changed.
 */
#include "engine/core/input/InputManager.h"
#include "engine/core/levels/LevelManager.h"
#include "sound/ISoundManager.h"
#include "support/RulesTest.h"
#include "triggers/actions/game/SimulateInputAction.h"

namespace dve::test {
namespace {

using namespace markup;

class GameActionsTest : public RulesTest {
protected:
    void run(std::string_view actions)
    {
        buildTrigger(actions);
        fire();
    }
};

TEST_F(GameActionsTest, UnPausingRestoresWhatStoodBeforeTheFirstOfSeveralPauses)
{
    const std::string pause = item("PauseGameAction", field("pauseSound", "true"));
    ISoundManager& sound = DVE::soundManager();
    // The second pause finds scale and volume already at 0 and must not save those as the values
    // to restore. A former volume of 0 has to come back as 0 too.
    for (const double before : {0.5, 0.0}) {
        loop().setTimeScale(2);
        sound.setVolume(before);
        run(pause + pause);
        EXPECT_EQ(loop().timeScale(), 0);
        run(item("UnPauseGameAction"));
        EXPECT_EQ(loop().timeScale(), 2);
        // The sound stays off until an action asks for it, and the saved volume must last until
        // then.
        EXPECT_EQ(sound.volume(), 0);
        run(item("UnPauseGameAction", field("unPauseSound", "true")));
        EXPECT_EQ(sound.volume(), before);
    }
}

TEST_F(GameActionsTest, ATimeShiftFollowsItsExpressionWhileThatIsFinite)
{
    buildSubject(rule("", item("TimeShiftAction", field("timeScaleExpression", "Self.Data.x"))));
    // The two values that are not finite leave the 0.5 set before them in place.
    for (const auto& [asked, scale] : {std::pair{0.5, 0.5}, {notANumber, 0.5}, {infinity, 0.5}, {2, 2}}) {
        set("@Data.x", asked);
        ticks();
        EXPECT_EQ(loop().timeScale(), scale);
    }
}

TEST_F(GameActionsTest, AnAutomaticKeyComesUpWhenItsRuleFailsOrItsEntityGoes)
{
    const auto keyIsDownAfter = [&](bool on) {
        switchOn(on);
        ticks();
        return DVE::isKeyDown(InputKey::A);
    };
    buildSwitchedRule(item("SimulateInputAction", field("keyCode", "65") + field("autoKeyUp", "true")));
    EXPECT_TRUE(keyIsDownAfter(true));
    EXPECT_FALSE(keyIsDownAfter(false));
    EXPECT_TRUE(keyIsDownAfter(true));

    // This action pressed nothing, so its stop and its end must leave the key that the subject's
    // action holds down.
    const auto ownerless = makeRef<SimulateInputAction>();
    ownerless->keyCode = 65;
    ownerless->autoKeyUp = true;
    ownerless->stop();
    ownerless->destroy();
    EXPECT_TRUE(DVE::isKeyDown(InputKey::A));
    subject->destroy();
    EXPECT_FALSE(DVE::isKeyDown(InputKey::A));
}

TEST_F(GameActionsTest, ALevelOutOfRangeStandsForTheFirst)
{
    LevelManager& levels = DVE::levelManager();
    levels.deserialize(
        XmlNode::parse("<levels><level index='0'/><level index='1'/><level index='2'/></levels>"));
    // Here -1 means the next level and -2 the one before. Next after 2 and previous before 0 both
    // leave the range and load level 0, as does the index 3.
    const std::pair<int, int> steps[] = {{-1, 0}, {-1, 1}, {2, 2}, {-1, 0}, {-2, 0}, {2, 2}, {-2, 1}, {3, 0}};
    for (const auto& [index, loaded] : steps) {
        run(item("ChangeLevelAction", field("levelIndex", std::to_string(index))));
        ticks(3);
        EXPECT_EQ(levels.currentLevel(), loaded) << index;
    }
}

} // namespace
} // namespace dve::test
