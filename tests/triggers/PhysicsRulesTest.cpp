/*
 * Tests collision conditions and physics actions on bodies in a small world. Being sensors, the
 * bodies report an overlap without pushing each other apart. Rules add their hits to the subject's
 * x, which hitsAfterTicks() reads once the physics has run, whereas send() goes round the physics
 * and hands an event straight to the subject. Other tests read velocities from the spatials or
 * their bodies.
 */
#include "physics/CollisionEvent.h"
#include "support/RulesTest.h"
#include "support/SceneRig.h"
#include "vos/events/CollisionEventConditionData.h"

namespace dve::test {
namespace {

using namespace markup;

/// A world without gravity, whose bodies are sensor circles of radius 10 on the x axis.
class PhysicsRulesTest : public RulesTest {
protected:
    // The world has to be there before a body is built, because the markup of the bodies refers to
    // World and Space by name. Without gravity, bodies left alone stay at rest.
    PhysicsRulesTest()
    {
        build(entity("World", component("VeskManagerComponent", "Space", pointXml("gravity", 0, 0))));
    }

    // Two such circles overlap while their centres are less than 10 + 10 = 20 apart, so bodies at
    // 0 and 5 meet and bodies at 0 and 70 do not.
    static std::string body(double x, std::string_view type = "Bird", std::string_view kind = "DYNAMIC")
    {
        const std::string circle =
            item("CircleCollisionShape", field("radius", "10") + field("isTrigger", "true"));
        return component(
            "VeskSpatialComponent", "Spatial",
            "<spatialManager componentReference='World' componentName='Space'/>" +
                pointXml("position", x, 0) + field("bodyType", kind) + field("collisionType", type) +
                field("collidesWithTypes", field("typeNames", "<_>Bird</_><_>Tree</_><_>Flake</_>")) +
                field("canRotate", "true") + field("collisionShapes", circle));
    }
    // The entity stays in the world when the returned reference is dropped, so a caller needs to
    // keep it just for moving or reading the body later.
    static Ref<IEntity> place(double x, std::string_view type) { return build(entity("", body(x, type))); }
    static VeskSpatialComponent& spatialOf(const Ref<IEntity>& holder)
    {
        return componentOf<VeskSpatialComponent>(holder, "Spatial");
    }

    static std::string collision(std::string_view eventType, std::string_view with)
    {
        return field("_", typed("data", "CollisionEventConditionData",
                                field("eventType", eventType) + field("collidesWith", with)));
    }
    // The result is the total since the subject was built, not the number of hits within these
    // ticks.
    int hitsAfterTicks(int count)
    {
        ticks(count);
        return get("@Data.x").toInt32();
    }
    // The event goes to the subject's dispatcher whichever of the two is the collider, so a test
    // can put the subject on either side.
    void send(const Ref<IEntity>& collider, const Ref<IEntity>& collidee)
    {
        subject->eventDispatcher().dispatchEvent(makeRef<CollisionEvent>(
            CollisionEvent::COLLISION_EVENT, &spatialOf(collider), &spatialOf(collidee)));
    }

    const std::string countHit = assign("@Data.x", "Self.Data.x + 1");
};

TEST_F(PhysicsRulesTest, ACollisionCountsOnceWhateverElseIsMetInTheSameStep)
{
    buildSubject(body(0) + rule(collision("COLLISION_EVENT", "Tree"), countHit));
    place(5, "Flake");
    EXPECT_EQ(hitsAfterTicks(4), 0);

    for (const char* type : {"Flake", "Tree", "Flake"})
        place(5, type);
    // The new overlap is counted in the second tick, and its going on afterwards adds nothing.
    // With flakes placed before and after the tree, the result cannot hang on the tree being the
    // first or the last one met.
    EXPECT_EQ(hitsAfterTicks(1), 0);
    EXPECT_EQ(hitsAfterTicks(1), 1);
    EXPECT_EQ(hitsAfterTicks(4), 1);
}

TEST_F(PhysicsRulesTest, TheEndOfAnOverlapIsAConditionToo)
{
    buildSubject(body(0) + rule(collision("COLLISION_STOPPED_EVENT", "Tree"), countHit));
    const auto tree = place(5, "Tree");
    EXPECT_EQ(hitsAfterTicks(3), 0);
    // The move from 5 to 500 ends the overlap. The hit comes from this end, as three ticks of
    // overlapping have left the count at 0.
    spatialOf(tree).setX(500);
    EXPECT_EQ(hitsAfterTicks(3), 1);
}

TEST_F(PhysicsRulesTest, OnlyAFreshCollisionWithAnotherEntityHolds)
{
    buildSubject(body(0));
    // Tree and flake are too far from the subject and from each other to touch, so the events sent
    // by hand are what the condition sees.
    const auto tree = place(100, "Tree");
    const auto flake = place(200, "Flake");
    const auto condition = makeRef<CollisionEventConditionData>();
    condition->setOwner(subject.get());
    condition->setEventType(CollisionEvent::COLLISION_EVENT);

    send(subject, flake);
    EXPECT_TRUE(condition->evaluate());
    // Evaluating uses the collision up, so it does not hold a second time.
    EXPECT_FALSE(condition->evaluate());
    send(subject, flake);
    send(subject, subject);
    // After the subject's collision with itself nothing holds, not even with the flake's sent just
    // before it.
    EXPECT_FALSE(condition->evaluate());

    condition->collidesWith = makeRef<ObjectType>("Tree");
    send(tree, subject);
    ticks();
    send(flake, subject);
    EXPECT_FALSE(condition->evaluate()) << "the flake has made the missed tree fresh";

    // Once destroyed, the condition stays false even for a tree, which it would otherwise accept.
    condition->destroy();
    send(tree, subject);
    EXPECT_FALSE(condition->evaluate());
}

TEST_F(PhysicsRulesTest, ImpulsesReachTheBodyOnceThereIsOne)
{
    const std::string target = field("spatialReference", "@Spatial");
    buildSubject(body(0) +
                 trigger("fire", item("ApplyImpulseAction", target + field("impulseY", "-30")) +
                                     item("ApplyAngularImpulseAction", target + field("impulseRef", "50"))));
    VeskSpatialComponent& spatial = spatialOf(subject);
    // Without a manager there is no body to push, and the impulse fired now is not saved up: the
    // momentum after the second firing is -30, not -60.
    spatial.setSpatialManager(nullptr);
    fire();
    set("@Spatial.spatialManager", get("#World.Space"));
    fire();
    EXPECT_NEAR(spatial.body()->velocity().y * spatial.body()->mass(), -30, 1e-9);
    EXPECT_GT(spatial.body()->angularVelocity(), 0);
}

TEST_F(PhysicsRulesTest, MovingABodyEndsItsSpin)
{
    buildSubject(body(0) + trigger("fire", item("MoveAction", field("spatials", "<_>Spatial</_>"))));
    spatialOf(subject).setAngularVelocity(90);
    fire();
    // The action gives neither speed nor direction, so 250 along x comes from its defaults.
    EXPECT_EQ(spatialOf(subject).linearVelocity(), Point(250, 0));
    EXPECT_EQ(spatialOf(subject).angularVelocity(), 0);
}

TEST_F(PhysicsRulesTest, AttractionLastsWhileTheRuleHoldsAndSparesWhatIsFarOrInside)
{
    buildSubject(body(0) + rule(when("@Data.on", "=", "1"),
                                item("GravitationalForceAction",
                                     field("spatialReference", "@Spatial") + field("gravityPower", "2"))));
    const auto near = place(70, "Flake");
    // These have to stay at rest: the subject itself, a flake that overlaps it and one that is 115
    // away. The flake at 70 is within reach.
    const Ref<IEntity> spared[] = {subject, place(5, "Flake"), place(-115, "Flake")};
    switchOn();
    ticks(2);
    const double before = spatialOf(near).linearVelocity().x;
    ticks();
    // The pull towards the subject changes the velocity by 1 per second, which is 1/30 in a tick.
    // Taking the difference of two readings leaves out how much the ticks before had already
    // added.
    EXPECT_NEAR(spatialOf(near).linearVelocity().x - before, -1.0 / 30, 1e-3);
    for (const auto& other : spared)
        EXPECT_EQ(spatialOf(other).linearVelocity(), Point());

    switchOn(false);
    ticks();
    const Point coasting = spatialOf(near).linearVelocity();
    // With the pull still working, three more ticks would change the velocity by about 0.1, far
    // more than the tolerance.
    ticks(3);
    EXPECT_NEAR(spatialOf(near).linearVelocity().x, coasting.x, 1e-3);
}

} // namespace
} // namespace dve::test
