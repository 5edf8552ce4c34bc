/*
 * Checks when meeting bodies report to their entities and what the events carry. The tests place
 * circles through the fixture, advance the world by whole steps and compare the recorded names in
 * order, so a missing, doubled or reordered event fails. Two circles from the fixture overlap once
 * their centres are less than 20 pixels apart.
 */
#include "PhysicsTest.h"
#include "physics/VeskUtils.h"

namespace dve::test {

using testing::ElementsAre;
using testing::IsEmpty;

class CollisionTest : public PhysicsTest {};

TEST_F(CollisionTest, SensorsReportOneBeginningAndOneEndWhateverHappensBetween)
{
    const auto bird = sensor("bird", {0, 0});
    const auto flake = sensor("flake", {100, 0});
    flake->setLinearVelocity({-600, 0});
    // At 60 steps a second the flake moves 10 pixels a step, so after nine its centre is at x =
    // 10, inside the touching distance of 20.
    steps(9);
    EXPECT_THAT(takeEvents(), ElementsAre("bird begin", "flake begin"));
    EXPECT_EQ(lastEvent->collider, bird);
    EXPECT_EQ(lastEvent->normal->value, Point());
    EXPECT_FALSE(lastEvent->contacts || lastEvent->collisionArbiter);

    flake->setLinearVelocity({});
    flake->setCollisionShapeScale({0.6, 0.6});
    steps();
    // This far position is replaced before a step runs, so the world never sees the pair apart. At
    // (3, 3) the centres are about 7.6 pixels apart, still an overlap for radii 10 and 6.
    bird->setPosition({5000, 0});
    bird->setPosition({3, 3});
    bird->setBodyType(&BodyTypeEnum::STATIC);
    bird->buildCollisionShapes();
    steps(5);
    EXPECT_THAT(takeEvents(), IsEmpty());

    bird->setX(500);
    steps(5);
    EXPECT_THAT(takeEvents(), ElementsAre("bird end", "flake end"));
}

TEST_F(CollisionTest, EachSideMustAcceptTheOther)
{
    const auto snowball = sensor("snowball", {});
    const auto tree = ball("tree", {}, BodyTypeEnum::KINEMATIC);
    snowball->setCollisionType(makeRef<ObjectType>("Snowball"));
    tree->setCollisionType(makeRef<ObjectType>("Tree"));
    // The snowball names no types and so would accept the tree, yet the refusal of one side
    // silences both.
    tree->setCollidesWithTypes(makeRef<ObjectType>("PlayerBird"));
    steps();
    EXPECT_THAT(takeEvents(), IsEmpty());

    tree->setCollidesWithTypes(makeRef<ObjectType>("Snowball"));
    steps();
    EXPECT_THAT(takeEvents(), ElementsAre("snowball begin", "tree begin"));
}

TEST_F(CollisionTest, SolidsBounceAndTheNormalPointsToTheCollidee)
{
    for (const double side : {-1, 1}) {
        const auto mover = ball("mover", {});
        // The gap is 25 - 20 = 5 pixels and the mover covers 2 a step, so contact comes in the
        // third step.
        const auto post = ball("post", {side * 25, 0}, BodyTypeEnum::STATIC);
        mover->collisionShapes()[0]->setRestitution(0.5);
        mover->setLinearVelocity({side * 120, 0});
        steps(3);
        ASSERT_THAT(takeEvents(), ElementsAre("mover begin", "post begin"));
        EXPECT_THAT(lastEvent->normal->value, IsAbout(Point{side, 0}, 1e-9));
        EXPECT_EQ(lastEvent->contacts->length(), 1U);
        EXPECT_EQ(lastEvent->clone()->collisionArbiter->body2, post->body());
        EXPECT_THAT(mover->linearVelocity(), IsAbout(Point{side * -60, 0}, 1e-6));
        EXPECT_EQ(VeskUtils::getCollider(mover.get(), *lastEvent), post.get());
        EXPECT_EQ(VeskUtils::getCollider(post.get(), *lastEvent), mover.get());
        EXPECT_EQ(VeskUtils::getCollider(post.get(), *lastEvent, true), post.get());
        // Both go before the next pass, which starts with an empty world and expects exactly two
        // new events.
        mover->owner()->destroy();
        post->owner()->destroy();
    }
}

TEST_F(CollisionTest, EachPairOfShapesBeginsButTheBodiesEndOnce)
{
    const auto one = sensor("one", {});
    const auto two = ball("two", {}, BodyTypeEnum::KINEMATIC);
    two->setCollisionShapes({makeRef<CircleCollisionShape>(), makeRef<CircleCollisionShape>()});
    steps();
    // One shape against two makes two pairs, hence four begins above, but parting the bodies gives
    // a single end for each.
    one->setX(100);
    steps();
    EXPECT_THAT(events,
                ElementsAre("one begin", "two begin", "one begin", "two begin", "one end", "two end"));
}

TEST_F(CollisionTest, AListenerMayDestroyAndSpawnBodies)
{
    const auto deer = sensor("deer", {});
    // Held weakly, so that after the destruction only the recorded event keeps the component
    // alive.
    const Weak<VeskSpatialComponent> snowball = sensor("snowball", {});
    deer->owner()->eventDispatcher().addEventListener(CollisionEvent::COLLISION_EVENT, [&] {
        snowball->owner()->destroy();
        sensor("puff", {500, 0});
    });
    steps(2);
    EXPECT_THAT(events, ElementsAre("deer begin", "deer end"));
    ASSERT_TRUE(snowball);
    EXPECT_EQ(lastEvent->collidee, snowball.get());
    EXPECT_EQ(snowball->owner(), nullptr);
    lastEvent = nullptr;
    EXPECT_FALSE(snowball);
}

TEST_F(CollisionTest, AListenerMayEndTheLevel)
{
    const auto bird = sensor("bird", {});
    sensor("egg", {});
    sensor("flake", {});
    bird->owner()->eventDispatcher().addEventListener(CollisionEvent::COLLISION_EVENT,
                                                      [&] { manager->owner()->destroy(); });
    steps(3);
    // Three circles share one spot. The egg still hears of the pair being reported when the level
    // ends, but the pairs with the flake are dropped and no ends follow.
    EXPECT_THAT(events, ElementsAre("bird begin", "egg begin"));
    EXPECT_THAT(manager->space()->bodies(), IsEmpty());
}

} // namespace dve::test
