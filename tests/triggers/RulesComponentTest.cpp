/*
 * Builds entities from markup and checks how rules and triggers run their action lists, tick by
 * tick or event by event. Probes write a trace in which a bare name is a run, a leading minus a
 * stop and a leading tilde a destruction. The tests compare that trace with an exact text, so the
 * order of the entries counts as much as their presence. The last two tests take their subjects
 * from the class registry, so that newly registered classes in the named packages are covered
 * without a change here.
 */
#include "triggers/RulesComponent.h"
#include "foundation/reflection/ClassRegistry.h"
#include "support/RulesTest.h"
#include "vos/PropertyConditionData.h"

namespace dve::test {
namespace {

using namespace markup;

using RulesComponentTest = RulesTest;

/// The registered classes of that kind, in those packages, that data can build.
std::vector<const Class*> constructible(const Class& kind, std::initializer_list<std::string_view> packages)
{
    std::vector<const Class*> found;
    for (const Class* type : Runtime::get<ClassRegistry>().all()) {
        const auto inPackage = [&](std::string_view package) {
            return type->dottedName().starts_with(package);
        };
        // Packages are matched as plain prefixes of the dotted name, so an entry ends in a dot
        // unless, like "com.dorvik.engine.components.List", it is meant to take in classes by how
        // their names begin.
        if (type->isA(kind) && type->canConstruct() && std::ranges::any_of(packages, inPackage))
            found.push_back(type);
    }
    return found;
}

TEST_F(RulesComponentTest, OneTimeActionsRunOnEdgesAndPersistentOnesWhileTheirListDoes)
{
    buildSwitchedRule(probe("a") + persistentProbe("B"), probe("c") + persistentProbe("D"));
    // Capitals mark the persistent probes. The list that gives way is stopped before the other one
    // runs. When nothing changes the two lists differ: a steady true stops the otherwise list
    // again ("-c -D B"), while a steady false leaves the main list alone ("D").
    const std::pair<bool, const char*> steps[] = {{false, "c D -a -B"}, {false, "D"},
                                                  {true, "-c -D a B"},  {true, "-c -D B"},
                                                  {false, "c D -a -B"}, {true, "-c -D a B"}};
    for (const auto& [on, expected] : steps) {
        switchOn(on);
        EXPECT_EQ(traceOfTicks(), expected);
    }
    // The last step ran a and then B, and the rule keeps what the later of the two returned.
    EXPECT_EQ(get("@Rule.lastReturn"), Value("B"));

    // Destruction reaches both lists, whichever ran last, and no stop comes before it.
    subject->destroy();
    EXPECT_EQ(traceOfTicks(), "~a ~B ~c ~D");
}

TEST_F(RulesComponentTest, TheDecidingConditionEndsTheWalk)
{
    const std::string yes = when("@Data.on", "=", "0");
    const std::string no = when("@Data.on", "=", "1");
    // It would warn if it were asked.
    const std::string unreached = when("@Missing.x", "=", "1");
    // ALL ends at the first false entry and ANY at the first true one, so the entry behind it must
    // stay unasked. An empty list holds under both. The lower-case "all" is neither word: with an
    // entry it fails, without one it holds.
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
        // A rule that does not hold on its first tick stops its action list, hence "-a" and not an
        // empty trace.
        EXPECT_EQ(traceOfTicks(), holds ? "a" : "-a") << conditionsRule << conditions;
    }
}

TEST_F(RulesComponentTest, EntriesWithoutDataAreReportedAndSkipped)
{
    buildSubject(rule("<_/>" + when("@Data.on", "=", "0"), probe("a")));
    expectProblems("addCondition - A rule condition needs to have data to be evaluated. Data is missing!");
    auto* rules = subject->lookupComponentByType<RulesComponent>();
    // This entry without data and the null action below are put in past the markup. Neither may
    // keep "a" from running.
    rules->conditionsList.emplace_back();
    rules->setOtherwiseActionsList({nullptr});
    EXPECT_EQ(traceOfTicks(), "a");
}

TEST_F(RulesComponentTest, AChangeDuringAPauseIsAnEdgeAfterIt)
{
    buildSwitchedRule(probe("a"));
    // This tick settles the rule as off, so that switching it on later is a change.
    traceOfTicks();
    loop().setTimeScale(0);
    switchOn();
    // Nothing runs at a time scale of 0, yet the change is not lost: after the pause, three ticks
    // give a single "a".
    EXPECT_EQ(traceOfTicks(3), "");
    loop().setTimeScale(1);
    EXPECT_EQ(traceOfTicks(3), "a");
}

TEST_F(RulesComponentTest, NothingMoreRunsOnceAnActionHasDestroyedTheEntity)
{
    const std::string child = asField("action", selfDestruction());
    // The entity ends directly, from within a group, loop or interpolation, or by its health
    // reaching 0. The probe "a" comes next in the list and must not run, so its destruction is all
    // that may be traced.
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
        // The rule runs its list in a tick and the trigger during the dispatch, so the entity ends
        // inside two different callers.
        for (const auto& runner :
             {rule("", destroyer + probe("a")), trigger("fire", destroyer + probe("a"))}) {
            buildSubject(component("HealthComponent", "Health") + runner);
            // Only the engine holds the entity, so that the sanitizer sees any use after its end.
            const Ref<EventDispatcher> events = &std::exchange(subject, nullptr)->eventDispatcher();
            // The dispatcher is held by a reference of its own, since subject is already null and
            // a trigger ends the entity during this call.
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
    // Both events give a full run, for one-time and persistent actions alike, and no minus entry
    // appears between them.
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
    // Each run adds 1 to x and then starts the trigger twice more. The cut at depth 64 comes after
    // 32 runs, two levels to a run, and has to end the second calls as well: a full tree 32 runs
    // deep would have 2^32 - 1 of them. The second event adds another 32, so the depth is counted
    // afresh.
    for (const int runs : {32, 64}) {
        fire();
        expectProblems("depth of 64");
        EXPECT_EQ(get("@Data.x"), Value(runs));
    }
}

TEST_F(RulesComponentTest, AFailingExpressionEndsItsComponentsStepAndIsSaidOnceWhereItIsWritten)
{
    const std::string fails = assign("@Data.x", "Self.Nope.x");
    const auto call = [](std::string_view path, std::string_view args = "") {
        return item("MethodInvoker", field("methodReference", path) + field("args", args));
    };
    // A failing condition does not count as false: its case expects neither "after" nor
    // "otherwise" in either tick.
    const std::string expressionCondition =
        field("_", asField("data", item("PropertyConditionData", field("inputType", "ExpressionReference") +
                                                                     field("toExpProperty", "Self.Nope.x") +
                                                                     field("conditionalOperand", "true"))));
    // What the fault is in, and what runs in two ticks. A rule that a step sets off ends that step too. The
    // edge that a list ran for has been taken, so its one-time actions wait for the next edge, and its
    // persistent actions run from the next tick on.
    const std::pair<std::string, const char*> cases[] = {
        {rule("", probe("before") + fails + persistentProbe("after")), "before later after later"},
        {rule(when("@Data.on", "=", "1"), probe("after"), probe("before") + fails + persistentProbe("after")),
         "before later after later"},
        {rule("", call("@Data.hasOwnProperty", item("ExpressionReference", "Self.Nope.x")) +
                      persistentProbe("after")),
         "later after later"},
        {component("TriggerComponent", "Inner", field("actions", fails)) +
             rule("", call("@Inner.execute") + persistentProbe("after")),
         "later after later"},
        {machine("A", "<A/><B/>") + logicMap("@State", typed("B", "Array", probe("entered") + fails)) +
             rule("", assign("@State.currentState", "'B'") + persistentProbe("after")),
         "entered later after later"},
        {rule(expressionCondition, persistentProbe("after"), persistentProbe("otherwise")), "later later"},
    };
    for (const auto& [components, expected] : cases) {
        // A second rules component follows on the same entity. Its "later" in both ticks shows
        // that a fault ends the step of its own component and not the whole tick.
        buildSubject(components +
                     component("RulesComponent", "Later", field("actionsList", persistentProbe("later"))));
        EXPECT_EQ(traceOfTicks(2), expected) << components;
        expectProblems(
            R"(entity Subject: Run-time error in "Self.Nope.x": Cannot access property x of undefined.)");
    }
}

TEST_F(RulesComponentTest, EveryActionAndConditionBearsBeingLeftUnconfigured)
{
    const auto actions = constructible(classOf<IAction>(), {"com."});
    const auto conditions = constructible(classOf<IConditionData>(), {"com."});
    // Without these floors, a scan that finds nothing would let the loops below pass without
    // testing a class.
    EXPECT_GE(actions.size(), 40U);
    EXPECT_GE(conditions.size(), 8U);

    // Nothing has an entity yet.
    for (const Class* type : actions) {
        const Value made = type->construct();
        made.as<IAction>()->stop();
        made.as<IAction>()->destroy();
        expectProblems();
    }
    for (const Class* type : conditions) {
        const Value made = type->construct();
        EXPECT_FALSE(made.as<IConditionData>()->evaluate()) << type->name();
        made.as<IConditionData>()->destroy();
        expectProblems();
    }
    for (const Class* type : conditions) {
        buildSubject(rule(field("_", typed("data", type->dottedName())), probe("a")));
        // A property condition without paths compares null with null.
        const bool holds = type == &classOf<PropertyConditionData>();
        // The probe is a one-time action, so two ticks still give a single entry, whether it ran
        // or was stopped.
        EXPECT_EQ(traceOfTicks(2), holds ? "a" : "-a") << type->name();
        subject->destroy();
        EXPECT_EQ(takeTrace(), "~a");
        // Whatever a bare condition reports is dropped here, so that it cannot count against the
        // next class.
        takeProblems();
    }
    // Built from bare markup, each runs on a rising edge, is stopped on the falling one and ends with its
    // entity.
    for (const Class* type : actions) {
        buildSwitchedRule(item(type->dottedName()));
        for (const bool on : {true, false}) {
            switchOn(on);
            ticks(2);
            // An action may have changed the time scale, and at 0 the rule would not act on the
            // falling edge.
            loop().setTimeScale(1);
        }
        subject->destroy();
        ticks();
        takeProblems();
    }
}

TEST_F(RulesComponentTest, EveryComponentOfRulesStatesAndAnimationBearsBeingLeftUnconfigured)
{
    const auto components =
        constructible(classOf<EntityComponent>(),
                      {"com.dorvik.components.", "com.orvane.dve.components.", "com.orvane.dve.triggers.",
                       "com.dorvik.triggers.", "com.dorvik.animation.", "com.dorvik.engine.components.List"});
    EXPECT_GE(components.size(), 20U);
    for (const Class* type : components) {
        buildSubject(component(type->dottedName(), "Tested"));
        frames(3);
        subject->destroy();
        // Frames go on after the end, so that work a component left behind would still show
        // itself.
        frames(2);
        takeProblems();
    }
}

} // namespace
} // namespace dve::test
