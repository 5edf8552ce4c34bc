/*
 * Checks the animators in fixed steps. The fixture writes events and values into one string, so a
 * single comparison covers both the values and their order. Later tests cover points on two axes,
 * and a component that is driven by frames and writes to a data field.
 */
#include "animation/AnimatorComponent.h"
#include "animation/Easing.h"
#include "animation/PointAnimator.h"
#include "support/RulesTest.h"

namespace dve::test {
namespace {

using namespace markup;

class AnimatorTest : public RulesTest {
protected:
    AnimatorTest()
    {
        // The lambda copies a pointer to a string literal, which stays valid after the loop.
        for (const char* what : {"STARTED", "RESUMED", "REPEATED", "FINISHED", "STOPPED"})
            animator->addEventListener(fmt::format("ANIMATION_{}_EVENT", what), [this, what](Event& event) {
                EXPECT_EQ(event.getMember("animation"), Value(animator));
                _story += fmt::format("{} ", what);
            });
    }

    /// The events so far, and the value after each of so many steps.
    std::string story(int steps)
    {
        for (; steps > 0; --steps) {
            // From 0 to 8 in one second, a step of 0.625 adds 5.
            animator->animate(0.625);
            _story += fmt::format("{} ", animator->currentValue());
        }
        return std::exchange(_story, {});
    }

    Ref<Animator> animator = makeRef<Animator>();

private:
    std::string _story;
};

TEST_F(AnimatorTest, TheModeDecidesWhatFollowsALeg)
{
    // A repeat count of 1 gives two legs, -1 has no end, and playing once ignores the 3. Time left
    // over passes into the next leg: the second step stands at 1.25 s, so a loop shows 0.25 * 8 =
    // 2 and a ping-pong 8 - 2 = 6.
    const std::tuple<const AnimatorType*, int, const char*> cases[] = {
        {&AnimatorType::PLAY_ANIMATION_ONCE, 3, "STARTED 5 FINISHED 8 8 8 "},
        {&AnimatorType::LOOP_ANIMATION, 1, "STARTED 5 REPEATED 2 7 FINISHED 8 "},
        {&AnimatorType::PING_PONG_ANIMATION, 1, "STARTED 5 REPEATED 6 1 FINISHED 0 "},
        {&AnimatorType::LOOP_ANIMATION, -1, "STARTED 5 REPEATED 2 7 REPEATED 4 "}};
    for (const auto& [mode, repeats, expected] : cases) {
        animator->start(0, 8, 1, mode, repeats);
        EXPECT_EQ(story(4), expected);
    }
}

TEST_F(AnimatorTest, ItCanBeStoppedResumedReversedAndFinishedEarly)
{
    // Over 5 seconds a step adds 1. Stopping holds the 2, reversing leads back to 1, and finishing
    // jumps to 8 even after the reversal.
    animator->start(0, 8, 5, &AnimatorType::PING_PONG_ANIMATION, 1);
    EXPECT_EQ(story(2), "STARTED 1 2 ");
    animator->stop();
    EXPECT_EQ(story(1), "STOPPED 2 ");
    animator->play();
    animator->reverse();
    EXPECT_EQ(story(1), "RESUMED 1 ");
    animator->finish();
    EXPECT_EQ(story(1), "FINISHED 8 ");
}

TEST_F(AnimatorTest, PointsMoveOnEachAxis)
{
    const auto point = makeRef<PointAnimator>();
    point->start(Point{0, 8}, Point{16, 0}, 4, &AnimatorType::PLAY_ANIMATION_ONCE);
    point->animate(1);
    EXPECT_EQ(point->currentValue().asPoint(), (Point{4, 6}));
    // Half the time eased quadratically is 0.5 * 0.5 = 0.25 of the way, the same point as a linear
    // quarter.
    point->ease = Easing::find("com.dorvik.animation.easing.Quadratic", "easeIn");
    point->animate(1);
    EXPECT_EQ(point->currentValue().asPoint(), (Point{4, 6}));
}

TEST_F(AnimatorTest, AComponentWritesTheValueOfTheAnimationThatItPlays)
{
    const std::string once = field("duration", "1") + field("animationType", "PLAY_ANIMATION_ONCE");
    const std::string animations =
        typed("Idle", "FrameAnimator", once + field("startFrame", "1") + field("endFrame", "10")) +
        field("Walk", once + field("startValue", "2") + field("targetValue", "10"));
    buildSubject(component("AnimatorComponent", "Animator",
                           field("reference", "@Data.x") + field("animations", animations)));
    // 1.25 seconds outlast the duration of 1. The frame animator ends just short of its end frame
    // 10.
    frames(5, 250);
    EXPECT_EQ(get("@Data.x"), Value(9.9999));
    // A start value of 0 leaves the 2 from the markup in force: 2 + 0.25 * 8 = 4. A start of 6
    // replaces it: 6 + 0.25 * 4 = 7.
    for (const auto& [startValue, expected] : {std::pair{0, 4}, {6, 7}}) {
        subject->lookupComponentByType<AnimatorComponent>()->play("Walk", startValue);
        frame(250);
        EXPECT_EQ(get("@Data.x"), Value(expected));
    }
    set("@Animator.currentAnimation", "Unknown");
    // The unknown name is replaced by "Idle" by the end of a frame.
    frame();
    EXPECT_EQ(get("@Animator.currentAnimation"), Value("Idle"));
}

} // namespace
} // namespace dve::test
