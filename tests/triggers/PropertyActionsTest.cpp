/*
 * Tests the actions that set, constrain and toggle properties or call methods, and the way an
 * action reads a reference. A test builds a trigger or a rule, lets it run, and reads the target
 * back with get(); what a setter returned is found in the trigger's lastReturn. A failing action
 * is reported as a problem and does not keep the next one in its list from running.
 */
#include "support/RulesTest.h"
#include "triggers/actions/BaseAction.h"

namespace dve::test {
namespace {

using namespace markup;

using PropertyActionsTest = RulesTest;

TEST_F(PropertyActionsTest, ASetterConvertsItsSourceAndReturnsWhatItWrote)
{
    // As an int, -2.5 loses its fraction and gives -2, and a text that is not a number gives 0.
    // The color -1 wraps around to 2^32 - 1 = 4294967295. Reference and Expression write the value
    // that the source leads to, not its path or formula, and an expression that yields the text
    // undefined writes null.
    const std::tuple<const char*, const char*, const char*, Value> cases[] = {
        {"int", "Number", "-2.5", -2},
        {"int", "String", "none", 0},
        {"Number", "String", "0.67", 0.67},
        {"Color", "int", "-1", 4294967295U},
        {"String", "Boolean", "true", "true"},
        {"Reference", "PropertyReference", "@Data.word", "snow"},
        {"Expression", "ExpressionReference", "Self.Data.word + 1", "snow1"},
        {"Expression", "ExpressionReference", "'undefined'", nullptr}};
    for (const auto& [conversion, sourceType, source, expected] : cases) {
        buildTrigger(item("PropertySetter", field("property", "@Data.x") + field("propertyType", conversion) +
                                                typed("source", sourceType, source)),
                     field("word", "snow"));
        fire();
        EXPECT_EQ(get("@Data.x"), expected) << source;
        EXPECT_EQ(get("@Trigger.lastReturn"), expected) << source;
    }
}

// A setter that a file gives a path is named where it is written, once; one without is logged.
TEST_F(PropertyActionsTest, AFailedWriteIsReportedAndTheListGoesOn)
{
    // The probe stands between two setters that fail, so the a it adds in both firings shows that
    // the list goes on after the first failure.
    buildTrigger(item("PropertySetter") + probe("a") + assign("@Trigger.isRegistered", "false"));
    fire();
    fire();
    const char* report = "PropertySetter on component [Trigger] and entity (Subject) Failed: ";
    expectProblems(report,
                   "entity Subject: the setter sets nothing: Illegal write to read-only property "
                   "isRegistered on com.dorvik.triggers.TriggerComponent.",
                   report);
    EXPECT_EQ(takeTrace(), "a a");
    // The last setter was given false, yet the value returned is true.
    EXPECT_EQ(get("@Trigger.lastReturn"), Value(true));
}

TEST_F(PropertyActionsTest, AConstraintWritesInEveryTick)
{
    buildSubject(
        rule("", item("ConstrainProperty", field("property", "@Data.x") +
                                               typed("source", "ExpressionReference", "Self.Data.x - 2"))));
    ticks(3);
    // The expression reads what the tick before has written, so x goes from 0 to -2, -4 and -6.
    EXPECT_EQ(get("@Data.x"), Value(-6));
}

TEST_F(PropertyActionsTest, TogglingFlipsOnlyWhatHasAnOpposite)
{
    buildTrigger(item("TogglePropertyAction", field("propertyReference", "@Data.x")));
    // Booleans, 0 and 1, and the texts true and false have opposites. The text 1 is taken as a
    // number and comes back as the number 0, and null is treated like 0 and gives 1, while 2 and
    // snow stay as they are.
    const std::pair<Value, Value> cases[] = {
        {true, false},     {0, 1},          {"1", 0}, {2, 2}, {nullptr, 1}, {"false", "true"},
        {"true", "false"}, {"snow", "snow"}};
    for (const auto& [before, after] : cases) {
        set("@Data.x", before);
        fire();
        EXPECT_EQ(get("@Data.x"), after) << before;
    }
}

TEST_F(PropertyActionsTest, AMethodGetsItsArgumentsResolvedAndFailuresAreReported)
{
    const auto call = [](std::string_view path, std::string_view args) {
        return item("MethodInvoker", field("methodReference", path) + field("args", args));
    };
    buildSubject(
        component("HealthComponent", "Health", field("damageModifier", typed("fire", "Number", "0.5"))) +
            trigger("fire", call("@Health.damage", item("ExpressionReference", "Self.Data.x + 10") +
                                                       item("PropertyReference", "@Data.kind")) +
                                call("@Health.damage", "") + call("@Health.health", "")),
        field("kind", "fire"));
    fire();
    // x is 0, so the damage is 0 + 10 = 10. The modifier for fire halves it to 5, which takes the
    // health from 100 to 95, and the two failing calls after it change nothing.
    EXPECT_EQ(get("@Health.health"), Value(95));
    // Each is said where its path is written.
    expectProblems(
        "line 1, entity Subject: the call fails: Argument count mismatch on damage. Expected 1, got 0.",
        "line 1, entity Subject: nothing is called: the path @Health.health leads to no method");
}

TEST_F(PropertyActionsTest, AReferenceWithoutAMarkIsALiteral)
{
    buildTrigger(probe("a"));
    // The action belongs to the subject, so this plain pointer is good for as long as the subject
    // is not rebuilt.
    const auto* action = get("@Trigger.actions.0").as<BaseAction>();
    const auto read = [&](Text path) {
        return Value(action->getPropertyReferenceValue(makeRef<PropertyReference>(path), 5));
    };
    // A path without a leading mark is returned as it stands, and a value that is found comes back
    // as text. A null path gives null and not the default; the default 5 is used, also as text,
    // when the path leads nowhere.
    EXPECT_EQ(read("-100"), Value("-100"));
    EXPECT_EQ(read("#Subject.Data.x"), Value("0"));
    EXPECT_EQ(read(nullptr), Value(nullptr));
    EXPECT_EQ(read("@Missing.x"), Value("5"));
    expectProblems("Missing");
}

} // namespace
} // namespace dve::test
