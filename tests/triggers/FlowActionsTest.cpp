/*
 * Tests the actions that decide whether, how often and when their children run: the conditional
 * group, the loop and the timer. Each test builds a rule or trigger around probes, moves the game
 * on by ticks and compares the trace, in which "a" is a run, "-a" a stop and "~a" the end of a
 * probe. The loop is followed through logged messages instead.
 */
#include "support/RulesTest.h"

namespace dve::test {
namespace {

using namespace markup;

class FlowActionsTest : public RulesTest {
protected:
    static std::string timer(std::string_view seconds, std::string_view fields,
                             std::string_view child = probe("a"))
    {
        return item("TimerAction",
                    field("intervalExpression", seconds) + std::string(fields) + asField("action", child));
    }

    const std::string once = field("repeatCount", "1");
};

TEST_F(FlowActionsTest, AConditionalGroupAsksItsConditionsAboutItsOwnEntity)
{
    const std::string yes = comparison("@Data.x", "=", "0");
    const std::string no = comparison("@Data.x", ">", "0");
    // Data.x is 0, so `yes` holds and `no` does not. With no conditions ALL is met and ANY is not.
    const std::tuple<const char*, std::string, const char*> cases[] = {{"ALL", yes, "a B"},
                                                                       {"ALL", yes + no, ""},
                                                                       {"ANY", no + yes, "a B"},
                                                                       {"ALL", "", "a B"},
                                                                       {"ANY", "", ""}};
    for (const auto& [conditionsRule, conditions, expected] : cases) {
        buildSubject(
            rule("", item("ConditionalTriggerAction",
                          field("conditionsRule", conditionsRule) + field("conditionsList", conditions) +
                              field("actionsList", probe("a") + persistentProbe("B")))));
        EXPECT_EQ(traceOfTicks(2), expected) << conditionsRule << conditions;
    }
}

TEST_F(FlowActionsTest, ALoopPublishesItsIndexUntilItIsStopped)
{
    const std::string log = item("LogAction", field("statementExpression", "Game.CurrentActionData.index"));
    // The second log stands after the loop and shows what index is left. For 2.5 the passes are 0,
    // 1 and 2, as 2 is still below 2.5, and the log after them prints 2 again.
    buildSwitchedRule(
        item("LoopAction", field("repeatCountExpression", "Self.Data.x") + asField("action", log)) + log);
    const std::pair<double, std::vector<std::string>> cases[] = {{2.5, {"0", "1", "2", "2"}},
                                                                 {-1, {"null"}},
                                                                 {notANumber, {"null"}},
                                                                 {infinity, {"null"}},
                                                                 {3e9, {"null"}}};
    for (const auto& [count, printed] : cases) {
        set("@Data.x", count);
        // Switching off ends the loop and clears its index. Otherwise the next case, which makes
        // no pass, would print the old 2 instead of null.
        for (const bool on : {true, false}) {
            switchOn(on);
            ticks();
        }
        EXPECT_EQ(takeMessages(), printed) << count;
    }
    // A negative count and one that is not a number make no pass and are not reported.
    expectProblems("Cannot loop Infinity times", "Cannot loop 3000000000 times");
}

TEST_F(FlowActionsTest, ATimerOfNoIntervalFiresATickLaterAndStopsItsChildTheTickAfter)
{
    buildSubject(rule("", timer("0", once)));
    // The first tick starts the timer, the second fires, the third stops the child, and then
    // nothing is left to do.
    for (const char* expected : {"", "a", "-a", ""})
        EXPECT_EQ(traceOfTicks(), expected);
}

TEST_F(FlowActionsTest, ATimerRepeatsOrFiresThroughoutItsLimitAndIsNotRestartedMeanwhile)
{
    buildTrigger(timer("0.1", field("repeatCount", "2")));
    fire();
    EXPECT_EQ(traceOfTicks(4), "");
    // The second firing comes while the timer runs. Had it started anew, the very next tick could
    // not bring the "a".
    fire();
    EXPECT_EQ(traceOfTicks(1), "a");
    EXPECT_EQ(traceOfTicks(10), "a -a");
    fire();
    EXPECT_EQ(traceOfTicks(20), "a a -a");

    // With a limit the child runs on tick after tick until the interval is over, four times here,
    // and is then stopped.
    buildTrigger(timer("0.1", field("limit", "true")));
    fire();
    EXPECT_EQ(traceOfTicks(10), "a a a a -a");
}

TEST_F(FlowActionsTest, AFallingEdgeCancelsATimerUnlessItRunsToCompletion)
{
    buildSwitchedRule(timer("0.1", once) + timer("0.1", once + field("runToCompletion", "true"), probe("b")));
    switchOn();
    ticks();
    switchOn(false);
    // The first timer is cancelled before it fired, yet its child is still told to stop.
    EXPECT_EQ(traceOfTicks(10), "-a b -b");
}

TEST_F(FlowActionsTest, ATimerRunsDuringAPauseOnlyIfItsRuleDoes)
{
    for (const bool ignores : {false, true}) {
        // The round before left the scale at 0, and the tick below must start the timer before the
        // pause begins.
        loop().setTimeScale(1);
        buildSubject(rule("", timer("0.1", once)));
        set("@Rule.ignoreTimeScale", ignores);
        ticks();
        loop().setTimeScale(0);
        EXPECT_EQ(traceOfTicks(10), ignores ? "a -a" : "");
    }
}

TEST_F(FlowActionsTest, ATimerEndsWithTheEntityThatItsChildDestroys)
{
    buildSubject(
        rule("", timer("0", "",
                       item("GroupTriggerAction", field("actionsList", probe("a") + selfDestruction())))));
    // Drops the test's own reference, so that nothing here keeps the entity alive while its timer
    // is running the child that destroys it.
    subject = nullptr;
    EXPECT_EQ(traceOfTicks(5), "a ~a");
}

} // namespace
} // namespace dve::test
