/*
 * Follows a map from states to lists of actions while the state machine beside it changes.
 * buildMap() makes a subject whose machine starts in A, and enter() sets a state and returns what
 * ran at once, without a tick. In the traces a bare name is a run, a leading - is a stop and a
 * leading ~ is a destruction. The order within a trace is part of what is tested.
 */
#include "support/RulesTest.h"
#include "triggers/LogicMapComponent.h"

namespace dve::test {
namespace {

using namespace markup;

class LogicMapTest : public RulesTest {
protected:
    static std::string on(std::string_view state, std::string_view actions)
    {
        return typed(state, "Array", actions);
    }
    void buildMap(std::string_view lists)
    {
        buildSubject(machine("A", "<A/><B/><C/>") + logicMap("@State", lists));
    }
    std::string enter(const char* state)
    {
        set("@State.currentState", state);
        return takeTrace();
    }
};

TEST_F(LogicMapTest, AListRunsAtEntryAndItsPersistentActionsInEveryTickIncludingThatOne)
{
    buildMap(on("A", probe("a") + persistentProbe("P")) + on("B", probe("b")));
    // The first tick enters A, which runs a and P once, and then runs the persistent P again as
    // part of the same tick.
    EXPECT_EQ(traceOfTicks(), "a P P");
    EXPECT_EQ(traceOfTicks(), "P");
    EXPECT_EQ(enter("A"), "");
    // The list that is left is stopped before the new one starts.
    EXPECT_EQ(enter("B"), "-a -P b");
    EXPECT_EQ(enter("C"), "-b");
    EXPECT_EQ(traceOfTicks(), "");
    EXPECT_EQ(enter("A"), "a P");
    set("@Map.currentState", nullptr);
    EXPECT_EQ(traceOfTicks(), "-a -P");
}

TEST_F(LogicMapTest, AfterANestedChangeOnlyThePersistentActionsOfTheOuterListRun)
{
    buildMap(on("B", assign("@State.currentState", "'C'") + probe("b") + persistentProbe("P")) +
             on("C", probe("c")));
    // The first action changes to C in the middle of B's list. B is stopped, though b has not run
    // yet, and c runs. Back in the outer list b is skipped, while P still runs.
    EXPECT_EQ(enter("B"), "-b -P c P");
    EXPECT_EQ(get("@Map.currentState"), Value("C"));
}

TEST_F(LogicMapTest, AMachineBuiltLaterIsFollowedFromTheNextTickOn)
{
    buildSubject(logicMap("#Late.State", on("A", probe("a")) + on("B", selfDestruction() + probe("b"))));
    ticks();
    expectProblems("Late");
    const auto late = build(entity("Late", machine("A", "<A/><B/>")));
    EXPECT_EQ(get(late, "@State.currentState"), Value("A"));
    // Late was already in A when the map found it. That does not count as an entry, so a is not
    // run.
    EXPECT_EQ(traceOfTicks(), "");
    set(late, "@State.currentState", "B");
    // Entering B destroys the subject from within the running list, so b, which is next in it, is
    // destroyed without a run.
    EXPECT_EQ(takeTrace(), "~a ~b");
    EXPECT_FALSE(late->signalBus().hasListeners());
}

TEST_F(LogicMapTest, ARemovedMapGivesUpItsSearch)
{
    buildSubject(logicMap("#Never.State", ""));
    subject->destroy();
    // Its one look was while it was built, when what it names might still have come, so nothing is said.
    ticks(2);
}

TEST_F(LogicMapTest, StatesThatCauseEachOtherAreCutOff)
{
    for (const char* path : {"@State.currentState", "@Map.currentState"}) {
        const std::string count = assign("@Data.x", "Self.Data.x + 1");
        buildMap(on("B", count + assign(path, "'C'")) + on("C", count + assign(path, "'B'")));
        set(path, "B");
        expectProblems("depth of 64");
        // B and C add 1 before they cause each other, so x counts the nested runs up to the limit,
        // whether the change goes through the machine or the map.
        EXPECT_EQ(get("@Data.x"), Value(64));
    }
}

TEST_F(LogicMapTest, ListsCanBeMovedAndRemoved)
{
    buildMap(on("A", probe("a")) + on("B", probe("b")));
    auto* map = subject->lookupComponentByType<LogicMapComponent>();
    map->changeStateTrigger("C", "A");
    map->changeStateTrigger("A", "A");
    expectProblems("no previous state by the name of [C]", "can't be the same");
    map->changeStateTrigger("A", "B");
    EXPECT_EQ(map->actionsMap()->length(), 1U);
    // The list moved away from A is added behind the one that B already has, so b runs first.
    EXPECT_EQ(enter("B"), "b a");
    map->removeAction(get("@Map.logicMap.B.0").as<IAction>());
    map->removeStateMapping("B");
    EXPECT_EQ(takeTrace(), "~b ~a");
}

} // namespace
} // namespace dve::test
