/*
 * Steps an entity's animation controller through frames of chosen length and checks which index it
 * shows, which animation it picks and which events it sends. The controller writes its index and
 * sheet into the data component Shown, where the tests read them. Animations made by the fixture
 * add their start and completion events to one string, with + and - before the name, so that their
 * order can be compared as text.
 */
#include "rendering2D/animation/AnimationController.h"

#include "support/EngineTest.h"
#include "support/SceneRig.h"

namespace dve::test {
namespace {

using namespace testing;

class AnimationControllerTest : public EngineTest {
protected:
    AnimationControllerTest()
    {
        // A file's default must be among the file's animations, and these are added here.
        controller.defaultAnimation = "Riding";
        riding = animate("Riding", {30, 31, 32, 33}, 8);
        hurt = animate("Hurt", {7}, 30);
    }

    Ref<AnimationControllerInfo> animate(const std::string& name, std::initializer_list<Value> list,
                                         double rate)
    {
        const auto animation = makeRef<AnimationControllerInfo>();
        animation->customFrames = true;
        animation->customFrameList = Array::of(list);
        animation->frameRate = rate;
        animation->spriteSheet = &componentOf<SpriteContainerComponent>(entity, "Sheet");
        animation->startEvent = "+" + name;
        animation->completeEvent = "-" + name;
        for (const Text& type : {animation->startEvent, animation->completeEvent})
            entity->eventDispatcher().addEventListener(type.toName(), [this, type] { events += type.str(); });
        controller.animations->setMember(name, animation);
        return animation;
    }

    /// The frame's index after a frame that lasts so long.
    int indexAfter(double milliseconds)
    {
        frame(milliseconds);
        return get(entity, "@Shown.index").toInt32();
    }

    // The index starts at -1, which no step here gives, so a controller that writes nothing is
    // noticed.
    Ref<IEntity> entity = build(R"(<entity><component type="SpriteSheetComponent" name="Sheet"/>
        <component type="DataComponent" name="Shown"><index type="int">-1</index><sheet/><wish>Hurt</wish></component>
        <component type="AnimationController" name="Animations"><ignoreTimeScale>true</ignoreTimeScale>
            <changeAnimationEvent>choose</changeAnimationEvent>
            <currentFrameReference>@Shown.index</currentFrameReference>
            <spriteSheetReference>@Shown.sheet</spriteSheetReference></component></entity>)");
    AnimationController& controller = componentOf<AnimationController>(entity, "Animations");
    Ref<AnimationControllerInfo> riding;
    Ref<AnimationControllerInfo> hurt;
    std::string events;
};

TEST_F(AnimationControllerTest, LoopsFromTheFrameInWhichACycleEnds)
{
    // At 8 frames a second a step lasts 125 ms and the cycle 500. The first three frames add up to
    // 300, which is step 2, hence 32. The next reaches 530 and starts the cycle anew at that
    // moment, dropping the 30 ms over: 124 more still show 30, and one more makes 125 and shows
    // 31.
    const std::pair<double, int> steps[] = {{0, 30}, {124, 30}, {176, 32}, {230, 30}, {124, 30}, {1, 31}};
    for (const auto& [milliseconds, index] : steps)
        EXPECT_EQ(indexAfter(milliseconds), index) << milliseconds;
    EXPECT_EQ(get(entity, "@Shown.sheet"), Value(riding->spriteSheet));

    controller.paused = true;
    EXPECT_EQ(indexAfter(250), 31);
    controller.paused = false;
    // The pause froze the picture but not the time: 125 + 250 ms is 375, which is step 3.
    EXPECT_EQ(indexAfter(0), 33);
}

TEST_F(AnimationControllerTest, HoldsTheLastFrameAndCapsTheFrameTime)
{
    // At half a frame a second a step would last 2000 ms, but it is capped at 1000, so the second
    // step comes at 999 + 1.
    animate("Slow", {21, 22}, 0.5)->loop = false;
    controller.setCurrentAnimationName("Slow");
    EXPECT_EQ(indexAfter(999), 21);
    EXPECT_EQ(indexAfter(1), 22);
    EXPECT_EQ(indexAfter(9000), 22);
    // Holding the last frame sends no completion, so there is no -Slow.
    EXPECT_EQ(events, "+Slow");
}

TEST_F(AnimationControllerTest, ADurationInTicksOrAListOfPlainStepsSetsTheTiming)
{
    set(entity, "@Shown.wish", 30);
    controller.currentAnimationDurationReference = makeRef<PropertyReference>("@Shown.wish");
    EXPECT_EQ(indexAfter(0), 30);
    EXPECT_EQ(indexAfter(249), 30) << "Thirty ticks are a second, so each of four frames lasts 250 ms.";
    EXPECT_EQ(indexAfter(2), 31);

    controller.currentAnimationDurationReference = nullptr;
    animate("Sheetless", {84}, 30)->spriteSheet = nullptr;
    controller.setCurrentAnimationName("Sheetless");
    expectProblems("The animation has no sprite sheet");
    EXPECT_EQ(indexAfter(0), 0);

    animate("Plain", {84, 85, 86}, 10)->customFrames = false;
    controller.setCurrentAnimationName("Plain");
    // The list gives the count of steps, and each step is shown as it stands.
    const std::pair<double, int> steps[] = {{0, 0}, {100, 1}, {100, 2}, {100, 0}};
    // At 10 frames a second the three steps take 300 ms, so the last row begins again at 0.
    for (const auto& [milliseconds, index] : steps)
        EXPECT_EQ(indexAfter(milliseconds), index) << milliseconds;
}

TEST_F(AnimationControllerTest, WhatIsSetByNameSurvivesASlowFrameButNotAHigherPriority)
{
    frame();
    controller.setCurrentAnimationName("Hurt");
    // Hurt has one step of about 33 ms, yet a frame of 500 ms does not end it in favour of Riding.
    EXPECT_EQ(indexAfter(500), 7);
    EXPECT_EQ(indexAfter(500), 7);
    EXPECT_EQ(events, "+Riding-Riding+Hurt");

    // Whoever names an animation that the table lacks learns it, and the running one goes on.
    EXPECT_THAT([&] { controller.setCurrentAnimationName("Flying"); },
                ThrowsMessage<ReferenceError>(
                    "the animation controller Animations has no animation Flying, only Riding, Hurt"));
    EXPECT_EQ(controller.currentAnimationName(), Name("Hurt"));
    EXPECT_EQ(indexAfter(0), 7);

    // Hurt has the lower priority now, so the default takes over although Hurt is named.
    riding->priority = 1;
    controller.setCurrentAnimationName("Hurt");
    EXPECT_EQ(indexAfter(0), 30);
}

TEST_F(AnimationControllerTest, ChoosesAgainByTheReferenceWhenTheEventComes)
{
    controller.currentAnimationReference = makeRef<PropertyReference>("@Shown.wish");
    EXPECT_EQ(indexAfter(0), 7);
    set(entity, "@Shown.wish", "Flying");
    // The reference is not read again until the event comes, so the new wish has no effect yet.
    EXPECT_EQ(indexAfter(0), 7);
    for (int count = 0; count < 2; ++count) {
        entity->eventDispatcher().dispatchEventWith("choose");
        EXPECT_EQ(indexAfter(0), 30);
    }
    expectProblems("Animation 'Flying' not found, going with default animation 'Riding'.");

    controller.defaultAnimation = "Gone";
    // An empty name sends the controller back to its default, which is now one that the table
    // lacks.
    controller.setCurrentAnimationName("");
    frame();
    expectProblems("Unable to find default animation 'Gone'!");
}

TEST_F(AnimationControllerTest, AListenerMaySetAnAnimationOrDestroyTheEntity)
{
    frame();
    entity->eventDispatcher().addEventListener("-Riding",
                                               [this] { controller.setCurrentAnimationName("Hurt"); });
    controller.setCurrentAnimationName("Hurt");
    // The listener's nested call starts Hurt while the outer call is still leaving Riding, and
    // then the outer one starts it too, hence the second +Hurt.
    EXPECT_EQ(events, "+Riding-Riding+Hurt+Hurt");

    entity->eventDispatcher().addEventListener("+Riding", [this] { entity->destroy(); });
    controller.setCurrentAnimationName("");
    frame();
    // The entity was destroyed while Riding was starting. The fixture's own reference keeps the
    // animation readable, but its sheet is gone.
    EXPECT_EQ(riding->spriteSheet, nullptr);
}

TEST_F(AnimationControllerTest, AStartInTheFutureAndAnEmptyListShowTheFirstStep)
{
    set(entity, "@Shown.wish", 1e9);
    controller.currentAnimationStartTimeReference = makeRef<PropertyReference>("@Shown.wish");
    // The start lies far ahead, so the time since it is negative and counts as none.
    EXPECT_EQ(indexAfter(300), 30);
    animate("Empty", {}, 30);
    controller.setCurrentAnimationName("Empty");
    EXPECT_EQ(indexAfter(300), 0);
}

} // namespace
} // namespace dve::test
