#include "triggers/RulesComponent.h"
#include "support/RulesTest.h"

namespace dve::test {
namespace {

using namespace markup;

using RulesComponentTest = RulesTest;

TEST_F(RulesComponentTest, OneTimeActionsRunOnEdgesAndPersistentOnesWhileTheirListDoes)
{
    buildSwitchedRule(probe("a") + persistentProbe("B"), probe("c") + persistentProbe("D"));
    const std::pair<bool, const char*> steps[] = {{false, "c D -a -B"}, {false, "D"},
                                                  {true, "-c -D a B"},  {true, "-c -D B"},
                                                  {false, "c D -a -B"}, {true, "-c -D a B"}};
    for (const auto& [on, expected] : steps) {
        switchOn(on);
        EXPECT_EQ(traceOfTicks(), expected);
    }
    EXPECT_EQ(get("@Rule.lastReturn"), Value("B"));

    subject->destroy();
    EXPECT_EQ(traceOfTicks(), "~a ~B ~c ~D");
}

TEST_F(RulesComponentTest, TheDecidingConditionEndsTheWalk)
{
    const std::string yes = when("@Data.on", "=", "0");
    const std::string no = when("@Data.on", "=", "1");
    // It would warn if it were asked.
    const std::string unreached = when("@Missing.x", "=", "1");
    const std::tuple<const char*, std::string, bool> cases[] = {{"ALL", yes + yes, true},
                                                                {"ALL", yes + no + unreached, false},
                                                                {"ANY", no + yes + unreached, true},
                                                                {"ANY", no + no, false},
                                                                {"all", unreached, false},
                                                                {"all", "", true},
                                                                {"ANY", "", true}};
    for (const auto& [conditionsRule, conditions, holds] : cases) {
        buildSubject(rule(conditions, probe("a")));
        set("@Rule.conditionsRule", conditionsRule);
        EXPECT_EQ(traceOfTicks(), holds ? "a" : "-a") << conditionsRule << conditions;
    }
}

TEST_F(RulesComponentTest, EntriesWithoutDataAreReportedAndSkipped)
{
    buildSubject(rule("<_/>" + when("@Data.on", "=", "0"), probe("a")));
    expectProblems("addCondition - A rule condition needs to have data to be evaluated. Data is missing!");
    auto* rules = subject->lookupComponentByType<RulesComponent>();
    rules->conditionsList.emplace_back();
    rules->setOtherwiseActionsList({nullptr});
    EXPECT_EQ(traceOfTicks(), "a");
}

TEST_F(RulesComponentTest, AChangeDuringAPauseIsAnEdgeAfterIt)
{
    buildSwitchedRule(probe("a"));
    traceOfTicks();
    loop().setTimeScale(0);
    switchOn();
    EXPECT_EQ(traceOfTicks(3), "");
    loop().setTimeScale(1);
    EXPECT_EQ(traceOfTicks(3), "a");
}

TEST_F(RulesComponentTest, NothingMoreRunsOnceAnActionHasDestroyedTheEntity)
{
    const std::string child = asField("action", selfDestruction());
    const std::string destroyers[] = {
        selfDestruction(),
        item("GroupTriggerAction", field("actionsList", selfDestruction() + assign("@Data.x", "1"))),
        item("LoopAction", field("repeatCountExpression", "3") + child),
        assign("@Health.health", "0"),
        item("MethodInvoker", field("methodReference", "@Health.damage") + field("args", item("int", "500"))),
        item("InterpolateAction", field("propertyReference", "@Health.health") +
                                      field("fromValueReference", "0") + field("valueReference", "9") +
                                      child)};
    for (const std::string& destroyer : destroyers) {
        for (const auto& runner :
             {rule("", destroyer + probe("a")), trigger("fire", destroyer + probe("a"))}) {
            buildSubject(component("HealthComponent", "Health") + runner);
            // Only the engine holds the entity, so that the sanitizer sees any use after its end.
            const Ref<EventDispatcher> events = &std::exchange(subject, nullptr)->eventDispatcher();
            events->dispatchEventWith("fire");
            EXPECT_EQ(traceOfTicks(3), "~a") << runner;
        }
    }
}

TEST_F(RulesComponentTest, ATriggerRunsEveryActionOncePerEventAndNeverStopsThem)
{
    buildTrigger(probe("a") + persistentProbe("B"));
    fire();
    fire();
    EXPECT_EQ(traceOfTicks(), "a B a B");
    EXPECT_EQ(get("@Trigger.event.type"), Value("fire"));

    subject->removeComponent(subject->lookupComponentByName("Trigger"));
    fire();
    EXPECT_EQ(takeTrace(), "~a ~B");
}

TEST_F(RulesComponentTest, TriggersThatCauseEachOtherAreCutOffEvenWhenTheyBranch)
{
    const std::string again = item("MethodInvoker", field("methodReference", "@Trigger.execute"));
    buildTrigger(assign("@Data.x", "Self.Data.x + 1") + again + again);
    for (const int runs : {32, 64}) {
        fire();
        expectProblems("depth of 64");
        EXPECT_EQ(get("@Data.x"), Value(runs));
    }
}

} // namespace
} // namespace dve::test
