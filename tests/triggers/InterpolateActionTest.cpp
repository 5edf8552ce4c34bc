/*
 * Runs a tween of x on the test subject from fired triggers and switched rules, and reads the
 * value back between ticks. slide() builds the markup of the action, x() tells where the tween
 * stands, and the probe "done" appears in the trace when the follow-up runs. A tween of one second
 * is halfway after 15 ticks, so the numbers below rest on 30 ticks to the second. Reading a trace
 * with traceOfTicks() also moves the tween on, so the order of the expectations matters.
 */
#include "animation/TweenController.h"
#include "support/RulesTest.h"

namespace dve::test {
namespace {

using namespace markup;

class InterpolateActionTest : public RulesTest {
protected:
    /// Moves `x` to 30; its follow-up notes "done".
    static std::string slide(std::string_view seconds, std::string_view fields = "")
    {
        return item("InterpolateAction", field("propertyReference", "@Data.x") +
                                             field("valueReference", "30") +
                                             field("durationReference", seconds) + std::string(fields) +
                                             asField("action", probe("done")));
    }

    double x() const { return get("@Data.x").toNumber(); }
};

TEST_F(InterpolateActionTest, CompletionComesOnePassAfterTheEndIsReached)
{
    buildTrigger(slide("1", field("fromValueReference", "-30")));
    fire();
    EXPECT_EQ(x(), -30);
    ticks(15);
    fire();
    EXPECT_NEAR(x(), 0, 1e-9) << "a running tween is left alone";
    // The end value is in place after these ticks while the follow-up is still silent; the single
    // tick after them brings it.
    EXPECT_EQ(traceOfTicks(16), "");
    EXPECT_EQ(x(), 30);
    EXPECT_EQ(traceOfTicks(), "done");
    EXPECT_EQ(TweenController::tweenCount(), 0);
}

TEST_F(InterpolateActionTest, WithoutADurationTheEndIsWrittenAtOnce)
{
    buildTrigger(slide("0"));
    fire();
    EXPECT_EQ(x(), 30);
    EXPECT_EQ(traceOfTicks(), "");
    EXPECT_EQ(traceOfTicks(), "done");
}

TEST_F(InterpolateActionTest, StoppingFreezesTheTweenButLeavesTheFollowUpAndTheNextRunStartsFromThere)
{
    buildSwitchedRule(slide("1", field("runtoCompletion", "false")));
    switchOn();
    ticks(11);
    switchOn(false);
    EXPECT_EQ(traceOfTicks(40), "");
    EXPECT_NEAR(x(), 10, 1e-9);
    switchOn();
    ticks(15);
    // The second run covers the way from the frozen 10 to 30, so half of its second gives 10 + 20
    // / 2 = 20.
    EXPECT_NEAR(x(), 20, 1e-9);

    subject->destroy();
    // The destruction cuts this run short, so the trace tells of the probe's end but not of a run.
    EXPECT_EQ(traceOfTicks(40), "~done");
    EXPECT_EQ(TweenController::tweenCount(), 0);
}

TEST_F(InterpolateActionTest, ARulesTimeScaleSettingReachesARunningTween)
{
    buildSubject(rule("", slide("1")));
    ticks(4);
    loop().setTimeScale(0);
    ticks(10);
    // Without a fromValueReference the tween starts at the current 0 and gains 1 in a tick. The
    // first of the four ticks brings no gain, hence 3, and the ten at scale 0 add nothing.
    EXPECT_NEAR(x(), 3, 1e-9);
    set("@Rule.ignoreTimeScale", true);
    ticks(10);
    EXPECT_NEAR(x(), 13, 1e-9);
}

TEST_F(InterpolateActionTest, EasingIsFoundByNameAndAnUnknownOneRunsLinear)
{
    // On the way from 0 to 30 the quadratic easeIn is at 0.5 * 0.5 * 30 = 7.5 after half the time
    // and easeOut at 30 - 7.5 = 22.5, while a linear run is at 15.
    const std::tuple<const char*, const char*, double> cases[] = {{"easing.Quadratic", "easeIn", 7.5},
                                                                  {"easing::Quadratic", "easeOut", 22.5},
                                                                  {"easing.Sine", "easeNone", 15},
                                                                  {"Tween", "tweenCount", 15}};
    for (const auto& [type, function, halfway] : cases) {
        buildTrigger(slide("1", field("easingClass", std::string("com.dorvik.animation.") + type) +
                                    field("easingFunction", function)));
        fire();
        ticks(15);
        EXPECT_NEAR(x(), halfway, 1e-9) << type;
    }
    // A name that no class or function has is left out at once; Sine has no easeNone, which shows as it runs.
    expectProblems(
        "no easing 'easeNone'", "the field easingClass is left out: it holds 'com.dorvik.animation.Tween'",
        "the field easingFunction is left out: it holds 'tweenCount', which is none of 'easeNone', "
        "'easeIn', 'easeOut', 'easeInOut' and 'easeOutIn'");
}

TEST_F(InterpolateActionTest, TweeningAStateToItselfServesAsADelay)
{
    const std::string state = "Self.State.currentState";
    // slide() has already written a valueReference of 30, so the one for the state comes second in
    // the element. Its property is still @Data.x and has to be pointed at the state before
    // anything fires.
    buildSubject(
        machine("Scared", "<Scared/>") +
        trigger("fire", slide("0.15", field("fromValueReference", state) + field("valueReference", state))));
    set("@Trigger.actions.0.propertyReference.property", "@State.currentState");
    ticks();
    fire();
    // 0.15 seconds are 4.5 ticks, so the fifth tick passes the end and the sixth runs the
    // follow-up.
    EXPECT_EQ(traceOfTicks(5), "");
    EXPECT_EQ(traceOfTicks(), "done");
    EXPECT_EQ(get("@State.currentState"), Value("Scared"));
}

} // namespace
} // namespace dve::test
