/*
 * Checks tweens advanced by hand, tweens that the controller moves during frames, and one that
 * belongs to a component. Many tests also compare the controller's tween count, since a tween that
 * has ended must leave it. The last test samples the easing equations without any tween.
 */
#include "animation/Easing.h"
#include "animation/TweenController.h"
#include "engine/core/objects/DVGroup.h"
#include "support/RulesTest.h"

namespace dve::test {
namespace {

using namespace markup;

class TweenTest : public RulesTest {
protected:
    // Gives the tweens a subject against which "@Data.x" resolves.
    TweenTest() { buildSubject(""); }

    /// Moves `x` from 0 to 8.
    Ref<Tween> tween(double duration, TweenOptions options = {})
    {
        // A test that passes its own callback does not add to `completions` unless that callback
        // does.
        if (!options.onComplete)
            options.onComplete = [this] { ++completions; };
        return makeRef<Tween>(subject.get(), "@Data.x", duration, 0, 8, std::move(options));
    }

    int completions = 0;
};

TEST_F(TweenTest, LegsFollowPlayCountPingPongDelayAndPlayTime)
{
    // Expected values start with the one right after creation, followed by one per step of 0.375
    // s. At 1.125 s the first two rows reach 8; a play count of 0 ends there, the default one step
    // later. With ping-pong, the duration covers both ways, so 2 s again gives 3 per step.
    const std::tuple<double, TweenOptions, const char*> cases[] = {
        {1, {}, "0 3 6 8 8 end"},
        {1, {.playCount = 0}, "0 3 6 8 end"},
        {1, {.playCount = 2}, "0 3 6 1 4 7 8 8 end"},
        {2, {.pingpong = true}, "0 3 6 7 4 1 0 0 end"},
        {1, {.delay = 0.5}, "-1 -1 2 5 8 8 8 end"},
        {1, {.playCount = -1, .playTime = 1.5}, "0 3 6 1 4 end"},
        {0.25, {.playCount = 2}, "0 4 8 8 end"},
        {0, {.playCount = 3}, "8 8 8 8 8 end"},
        {0, {.pingpong = true, .playCount = -1}, "8 0 8 0 8 0 8 0 8 0 8"},
        {-1, {.playCount = 2}, "8 8 8 end"},
        {notANumber, {}, "8 end"}};
    for (const auto& [duration, options, expected] : cases) {
        // Starting `x` at -1 shows whether creation already writes the start value; with a delay
        // it does not.
        completions = 0;
        set("@Data.x", -1);
        const auto tested = tween(duration, options);
        std::string values = get("@Data.x").toString();
        // The limit of ten steps stops the row that plays without end, which therefore lists
        // eleven values and no "end".
        for (int step = 0; step < 10 && completions == 0; ++step) {
            tested->advance(0.375);
            values += " " + get("@Data.x").toString();
        }
        // The mark needs exactly one completion, so completing twice in a step fails as well.
        EXPECT_EQ(completions == 1 ? values + " end" : values, expected);
        EXPECT_EQ(TweenController::tweenCount(), 1 - completions) << expected;
        // Keeps an endless tween out of the next row's count.
        tested->dispose();
    }
}

TEST_F(TweenTest, MembersOfAnObjectMoveInRealTimeFromWhereTheyStand)
{
    const auto picture = DynamicObject::of({{"alpha", 1}, {"at", Point{0, 10}}});
    // The empty start value makes the members begin where they stand: after a quarter second `at`
    // has gone from (0, 10) to (1, 15).
    makeRef<Tween>(nullptr, picture, 1, Value(),
                   DynamicObject::of({{"alpha", 0}, {"at", Point{4, 30}}, {"absent", 1}}),
                   TweenOptions{.onComplete = [this] { ++completions; }});
    // Half speed must not matter: 250 ms still move `alpha` by a full 0.25.
    loop().setTimeScale(0.5);
    frame(250);
    EXPECT_EQ(picture->getMember("alpha"), Value(0.75));
    EXPECT_EQ(picture->getMember("at").asPoint(), (Point{1, 15}));
    frames(10, 250);
    EXPECT_EQ(picture->getMember("alpha"), Value(0));
    EXPECT_FALSE(picture->hasMember("absent"));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, APassGoesOnPastTweensThatEndFailOrThrow)
{
    // The returned reference is dropped, so the controller must keep the tween alive until the
    // frame.
    tween(0, {.onComplete = [] { throw Error("swallowed"); }, .playCount = 0});
    // Has 5 seconds to run, yet must complete within the 20 ms frame, just after its delay.
    makeRef<Tween>(subject.get(), "@Data.isRegistered", 5, 0, 1,
                   TweenOptions{.onComplete = [this] { ++completions; }, .delay = 0.01});
    const auto last = tween(5);
    frame(20);
    EXPECT_EQ(completions, 1);
    // The last tween gets the whole frame's time although the two before it ended in the same
    // pass.
    EXPECT_EQ(last->secs, 0.02);
    EXPECT_EQ(TweenController::tweenCount(), 1);
}

TEST_F(TweenTest, CompletionsThatStartTweensWithoutEndCannotHoldThePass)
{
    // A named `std::function` captured by reference, so that the callback can pass itself on.
    std::function<void()> startAnother = [&] {
        ++completions;
        tween(0, {.onComplete = startAnother, .playCount = 0});
    };
    startAnother();
    frame();
    // The direct call counts one and the first tween's completion two, so a third proves that an
    // added tween also ran in this pass.
    EXPECT_GT(completions, 2) << "a tween added in a pass moves in it";
    EXPECT_EQ(TweenController::tweenCount(), 1);
}

TEST_F(TweenTest, AComponentsTweenEndsWithItAndTheControllerOutlastsTheirGroup)
{
    const auto level = makeRef<DVGroup>();
    level->initialize("Level");
    // Makes the level current, so that the subject built next goes down with it.
    DVE::setCurrentGroup(level.get());
    buildSubject(component("TweenComponent", "Tween",
                           field("object", "@Data.x") + field("duration", "1") + field("toVars", "8") +
                               field("loop", "true")));
    frames(5, 250);
    // 1.25 seconds of a one-second loop are a quarter into the second round: 0.25 * 8 = 2.
    EXPECT_EQ(get("@Data.x"), Value(2));
    level->destroy();
    EXPECT_EQ(TweenController::tweenCount(), 0);
    // The controller must belong to the root group even though the level was current when the
    // tween was made.
    EXPECT_EQ(DVE::lookupEntity("TweenControllerEntity")->owningGroup(), DVE::rootGroup());
}

TEST_F(TweenTest, EasingEquationsHaveTheirUsualShapes)
{
    // At a quarter of the way.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"Linear", "easeNone", 0.25},      {"Quadratic", "easeInOut", 0.125},
        {"Cubic", "easeOut", 0.578125},    {"Cubic", "easeOutIn", 0.4375},
        {"Quartic", "easeIn", 0.003906},   {"Quintic", "easeOut", 0.762695},
        {"Sine", "easeIn", 0.076120},      {"Sine", "easeInOut", 0.146447},
        {"Circular", "easeOut", 0.661438}, {"Exponential", "easeOut", 0.823223},
        {"Back", "easeIn", -0.064137},     {"Back", "easeInOut", -0.099682},
        {"Elastic", "easeOut", 0.911612},  {"Elastic", "easeInOut", 0.011969},
        {"Bounce", "easeOut", 0.472656},   {"Bounce", "easeIn", 0.027344},
        {"Bounce", "easeInOut", 0.117188}};
    for (const auto& [family, name, expected] : cases) {
        const auto ease = Easing::find(std::string("com.dorvik.animation.easing.") + family, name);
        // Samples the start, a quarter and the end of a duration of 4, from 10 with a change of 2.
        // Cubic `easeOut` at 1 gives 1 - 0.75^3 = 0.578125, hence 11.15625.
        for (const auto& [time, share] : {std::pair{0, 0.0}, {1, expected}, {4, 1}})
            EXPECT_NEAR(Easing::apply(*ease, time, 10, 2, 4), 10 + 2 * share, 1e-5) << family << name << time;
    }
}

} // namespace
} // namespace dve::test
