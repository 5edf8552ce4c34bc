/*
 * Checks what the joints do to a body and when a joint exists at all. SetUp places a post and a
 * weight, join() ties them together, and a test then sets limits on the live joint and runs the
 * world until the weight settles. Gravity is given in world units, so at this scale 300 means 600
 * pixels per second squared, which the expected speeds and sags build on. Tests of a joint's
 * creation use ticks() instead of steps(), because waiting for a body is counted in ticks.
 */
#include "PhysicsTest.h"
#include "physics/joints/VeskAngleJointComponent.h"
#include "physics/joints/VeskDistanceJointComponent.h"
#include "physics/joints/VeskLineJointComponent.h"
#include "physics/joints/VeskMotorJointComponent.h"
#include "physics/joints/VeskMouseConstraintComponent.h"
#include "physics/joints/VeskWeldJointComponent.h"

#include <numbers>

namespace dve::test {

using testing::IsEmpty;

/// A weight 50 pixels to the right of a fixed post, under gravity, at two pixels to a world unit.
class JointTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        manager->setScale(2);
        manager->setGravity({0, 300});
        // The post is a trigger, so the weight can pass through it or rest at its centre without
        // being pushed away.
        post = ball("post", {}, BodyTypeEnum::STATIC, true);
        weight = ball("weight", {50, 0});
    }

    // Gives the joint its manager and both bodies before adding it to an entity. Anchors and
    // limits are set by the caller afterwards and must take effect on a joint that is already
    // added.
    template <class Joint>
    Ref<Joint> join()
    {
        const auto joint = makeRef<Joint>();
        joint->setSpatialManager(manager.get());
        joint->setSpatial1(post.get());
        joint->setSpatial2(weight.get());
        newEntity()->addComponent(joint, "Joint");
        return joint;
    }

    Ref<VeskSpatialComponent> post;
    Ref<VeskSpatialComponent> weight;
};

TEST_F(JointTest, APivotSwingsTheBodyAboutItsAnchor)
{
    // In the weight's own space this anchor lies on the post's centre, which makes a pendulum 50
    // pixels long. In 1.5 seconds it must swing from the right to nearly -50 on the left.
    join<VeskPivotJointComponent>()->setAnchor2({-50, 0});
    double leftmost = 0;
    for (int step = 0; step < 90; ++step) {
        steps();
        EXPECT_NEAR(weight->position().length(), 50, 1);
        leftmost = std::min(leftmost, weight->x());
    }
    EXPECT_LT(leftmost, -45);
}

TEST_F(JointTest, AWeldHoldsPlaceAndPhase)
{
    const auto joint = join<VeskWeldJointComponent>();
    joint->setAnchor2({-50, 0});
    joint->setPhase(-90);
    steps(60);
    // Turned by -90 degrees, the arm from the post to the weight goes from (50, 0) to (0, -50),
    // against gravity.
    EXPECT_THAT(weight->position(), IsAbout(Point{0, -50}, 0.01));
    EXPECT_NEAR(weight->rotation(), -90, 0.01);
}

TEST_F(JointTest, ADistanceJointActsOnlyAtItsLimits)
{
    const auto joint = join<VeskDistanceJointComponent>();
    joint->setJointMax(80);
    weight->setPosition({0, 30});
    steps(6);
    // Between the limits the weight falls freely: 600 pixels per second squared for 6 / 60 of a
    // second gives 60.
    EXPECT_NEAR(weight->linearVelocity().y, 60, 1e-6);
    steps(60);
    EXPECT_NEAR(weight->y(), 80, 0.01);

    manager->setGravity({0, -300});
    steps(60);
    // With gravity reversed the weight rises until the lower limit stops it. The test never sets
    // that limit, so 20 is the joint's initial value.
    EXPECT_NEAR(weight->y(), 20, 0.01);
    EXPECT_EQ(joint->jointMin(), 20);
}

TEST_F(JointTest, ALineJointSlidesToItsEnd)
{
    const auto joint = join<VeskLineJointComponent>();
    joint->setDirection({3, 4});
    joint->setJointMax(100);
    steps(120);
    // The direction need not have unit length: (3, 4) / 5 * 100 gives (60, 80).
    EXPECT_THAT(weight->position(), IsAbout(Point{60, 80}, 0.01));
}

TEST_F(JointTest, AnAngleJointStopsASpinAtItsLimit)
{
    const auto joint = join<VeskAngleJointComponent>();
    joint->setJointMax(90);
    joint->setRatio(2);
    weight->setAngularVelocity(200);
    steps(60);
    // The ratio multiplies the weight's angle before the limit applies, so it stops at 90 / 2 = 45
    // degrees.
    EXPECT_NEAR(weight->rotation(), 45, 0.01);
}

TEST_F(JointTest, AMotorDrivesItsRate)
{
    const auto joint = join<VeskMotorJointComponent>();
    joint->setRate(std::numbers::pi);
    joint->setRatio(2);
    steps(2);
    // The rate is in radians and the body's angular velocity in degrees: pi is 180 degrees,
    // divided by the ratio of 2.
    EXPECT_NEAR(weight->angularVelocity(), 90, 1e-6);
}

TEST_F(JointTest, ASoftJointSagsAsItsFrequencySays)
{
    const auto joint = join<VeskPivotJointComponent>();
    joint->setStiff(false);
    joint->setFrequency(1);
    steps(300);
    // A spring of frequency f sags by g / (2 * pi * f)^2 under a steady load, here 600 / 39.5, or
    // about 15.2 pixels. Five seconds let the swing die down.
    EXPECT_THAT(weight->position(), IsAbout(Point{0, 600 / std::pow(2 * std::numbers::pi, 2)}, 0.01));
}

TEST_F(JointTest, ABrokenJointStaysBrokenUntilItIsSwitchedOn)
{
    weight->setPosition({});
    const auto joint = join<VeskPivotJointComponent>();
    const double load = weight->body()->mass() * 300;
    joint->setBreakUnderMaxForce(true);
    // A force of 0 means no limit, 1.1 times the load holds, and 0.9 times breaks. The check at
    // the top of each pass judges the strength set in the pass before.
    for (const double strength : {0.0, load * 1.1, load * 0.9}) {
        EXPECT_TRUE(joint->active());
        joint->setMaxForce(strength);
        steps(5);
    }
    EXPECT_FALSE(joint->active());
    steps(30);
    EXPECT_GT(weight->y(), 50);

    // The limit is lifted first, or the joint would break again while it pulls the weight back.
    joint->setMaxForce(0);
    joint->setActive(true);
    steps(60);
    EXPECT_NEAR(weight->y(), 0, 0.01);

    joint->setBreakUnderError(true);
    joint->setMaxError(10);
    // At this scale 21 pixels are 10.5 world units, over the limit of 10 in either measure.
    weight->setX(21);
    steps();
    EXPECT_FALSE(joint->active());
}

TEST_F(JointTest, IgnoredBodiesDoNotMeet)
{
    weight->setPosition({});
    const auto joint = join<VeskPivotJointComponent>();
    joint->setIgnore(true);
    steps();
    EXPECT_THAT(events, IsEmpty());
    joint->setIgnore(false);
    steps();
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(JointTest, AComponentHasOneJointWhichEndsWithItOrWithABody)
{
    const auto joint = join<VeskDistanceJointComponent>();
    ticks(2);
    EXPECT_EQ(manager->space()->joints().size(), 1U);

    weight->owner()->destroy();
    EXPECT_FALSE(joint->active());
    // Switching the joint on without its second body must be harmless, both now and in the step
    // that follows.
    joint->setActive(true);
    steps();
    joint->owner()->destroy();
    EXPECT_THAT(manager->space()->joints(), IsEmpty());
}

TEST_F(JointTest, AMissingBodyIsAwaitedForOneTick)
{
    // Without a manager the weight has no body, so a joint added now has to wait for one.
    weight->setSpatialManager(nullptr);
    const auto late = join<VeskPivotJointComponent>();
    ticks();
    const auto inTime = join<VeskPivotJointComponent>();
    const auto removed = join<VeskPivotJointComponent>();
    removed->owner()->destroy();
    // The body returns when `late` has already used up its tick, while `inTime` is still waiting.
    // The destroyed joint must not be made by a wait left behind.
    weight->setSpatialManager(manager.get());
    ticks(2);
    EXPECT_TRUE(inTime->constraint());
    EXPECT_FALSE(late->constraint());
    EXPECT_FALSE(removed->constraint());
}

TEST_F(JointTest, TheMouseDragsOnlyDynamicBodies)
{
    manager->setGravity({});
    manager->setDebugLayerPosition({100, 100});
    const auto joint = addComponent<VeskMouseConstraintComponent>(newEntity(), "Mouse");
    joint->setSpatialManager(manager.get());
    const auto mouse = [&](Name type, Point at) {
        stage.sendMouseEvent(makeRef<MouseEvent>(type, at));
        ticks(30);
    };
    mouse(MouseEvent::MOUSE_DOWN, {100, 100});
    EXPECT_FALSE(joint->active());
    mouse(MouseEvent::MOUSE_UP, {100, 100});

    // The layer's offset turns (155, 100) into (55, 0), which is 5 pixels right of the weight's
    // centre. That grip is kept, so a pointer at 155 in the world puts the centre at 150.
    mouse(MouseEvent::MOUSE_DOWN, {155, 100});
    mouse(MouseEvent::MOUSE_MOVE, {255, 100});
    EXPECT_THAT(weight->position(), IsAbout(Point{150, 0}, 0.01));
    mouse(MouseEvent::MOUSE_UP, {255, 100});
    mouse(MouseEvent::MOUSE_MOVE, {500, 500});
    EXPECT_THAT(weight->position(), IsAbout(Point{150, 0}, 0.01));
}

} // namespace dve::test
