/*
 * Drives a rigid body world through its public interface and checks the results against figures
 * worked out by hand. The fixture gives each of its tests a new world, which helpers fill with
 * bodies and advance in fixed steps of a sixtieth of a second. Bodies added within one test stay
 * there and can affect later steps, so loops over cases depend on their order. The last test swaps
 * exact figures for random extreme input and asks that the state stay finite.
 */
#include "platform/rigidbody/RigidWorld.h"

#include "platform/rigidbody/JointKinds.h"

#include <gmock/gmock.h>
#include <random>

namespace dve::test {

class RigidWorldTest : public testing::Test {
protected:
    // Dereferences the shape, so it must not be null. Without a position the body sits at the
    // origin, where several bodies may overlap until the world is stepped.
    Ref<RigidBody> addBody(RigidBody::Kind kind, const Ref<RigidShape>& shape, Point position = {})
    {
        const auto body = makeRef<RigidBody>(kind);
        body->addShape(*shape);
        body->setPosition(position);
        world->add(*body);
        return body;
    }

    void steps(int count)
    {
        for (int step = 0; step < count; ++step)
            world->step(1.0 / 60);
    }

    Ref<RigidWorld> world = makeRef<RigidWorld>();
};

// Only a process's first world would print, hence the fresh process.
TEST(RigidWorldDeathTest, PrintsNothingOnStandardOutput)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs outside the fixture, whose own world would otherwise be the first one, built before the
    // capture starts.
    const auto makeWorld = [] {
        testing::internal::CaptureStdout();
        makeRef<RigidWorld>();
        // Shows that the capture works: the exit code is 0 if the text is exactly this, so both
        // extra output and a dead capture fail.
        std::printf("ours");
        std::_Exit(testing::internal::GetCapturedStdout() == "ours" ? 0 : 1);
    };
    EXPECT_EXIT(makeWorld(), testing::ExitedWithCode(0), "");
}

TEST_F(RigidWorldTest, ImpulsesMoveOnlyLiveBodies)
{
    const auto crate = addBody(RigidBody::Kind::Dynamic, RigidShape::box({100, 20}));
    const auto lift = addBody(RigidBody::Kind::Kinematic, RigidShape::box({100, 20}));
    for (const auto& body : world->bodies()) {
        body->applyImpulse({10, 0});
        // This is the moment of inertia of a 100 by 20 box, mass * (w² + h²) / 12, so the crate
        // should end up turning at 1. The push of 10 giving a speed of 5 implies a mass of 2.
        body->applyAngularImpulse(crate->mass() * (100 * 100 + 20 * 20) / 12);
    }
    EXPECT_THAT(world->liveBodies(), testing::ElementsAre(crate));
    EXPECT_EQ(crate->velocity(), (Point{5, 0}));
    EXPECT_NEAR(crate->angularVelocity(), 1, 1e-9);
    EXPECT_EQ(lift->velocity(), Point());
    EXPECT_EQ(lift->angularVelocity(), 0);
}

TEST_F(RigidWorldTest, MeasuresTheGapToABodyOutsideTheWorld)
{
    // The closest point lies on the first body. In the first row the box ends at x = 10 and the
    // circle begins at 50 - 1 = 49, a gap of 39. In the last, the circles' edges are at 5 and 0,
    // so the overlap counts as -5.
    const struct {
        Ref<RigidShape> first, second;
        double distance;
        Point closest;
    } rows[] = {{RigidShape::box({20, 20}), RigidShape::circle(1), 39, {10, 0}},
                {RigidShape::circle(5), RigidShape::box({20, 20}), 35, {5, 0}},
                {RigidShape::circle(5), RigidShape::circle(50), -5, {5, 0}}};
    for (const auto& row : rows) {
        const auto probe = makeRef<RigidBody>();
        probe->addShape(*row.second);
        probe->setPosition({50, 0});
        const auto gap = RigidBody::gapBetween(*addBody(RigidBody::Kind::Static, row.first), *probe);
        EXPECT_NEAR(gap.distance, row.distance, 1e-9);
        EXPECT_NEAR((gap.closestPoint - row.closest).length(), 0, 1e-9);
    }
}

TEST_F(RigidWorldTest, AContinuousBodyDoesNotPassThroughAWall)
{
    addBody(RigidBody::Kind::Static, RigidShape::box({4, 1000}), {250, 0});
    // At 6000 a bullet covers 100 per step, going from 200 to 300 over a wall spanning 248 to 252.
    // The plain bullet goes first because a stopped one would stay in its path.
    for (const bool continuous : {false, true}) {
        const auto bullet = addBody(RigidBody::Kind::Dynamic, RigidShape::circle(2));
        bullet->collidesContinuously = continuous;
        bullet->setVelocity({6000, 0});
        steps(30);
        EXPECT_EQ(bullet->position().x < 250, continuous);
    }
}

TEST_F(RigidWorldTest, RollingFrictionStopsABall)
{
    world->setGravity({0, 600});
    // The floor's top is at y = 20 - 10 = 10, just touching the ball of radius 10 at the origin;
    // gravity points towards positive y.
    addBody(RigidBody::Kind::Static, RigidShape::box({10000, 20}), {0, 20});
    const auto ball = addBody(RigidBody::Kind::Dynamic, RigidShape::circle(10));
    ball->setVelocity({90, 0});
    ball->shapes()[0]->material().rollingFriction = 0;
    steps(180);
    // Friction takes v/3 from the speed while spinning the disc up to a rim speed of 2v/3, where
    // slipping ends: 90 becomes 60.
    EXPECT_NEAR(ball->velocity().x, 60, 1) << "a sliding disc rolls on at two thirds of its speed";
    ball->shapes()[0]->material().rollingFriction = 1;
    steps(180);
    EXPECT_NEAR(ball->velocity().x, 0, 1);
}

// Chipmunk would abort the process on most of this.
TEST_F(RigidWorldTest, SurvivesAbsurdValues)
{
    // The fixed seed keeps the generator's sequence the same on every run, so a failure can be
    // repeated.
    std::mt19937 random(1);
    const auto below = [&](std::size_t count) { return random() % count; };
    const auto number = [&] {
        // Repeated entries weight the draw: half of the fourteen are 0, 1 or 20, so plausible
        // set-ups still arise among the extremes.
        constexpr double values[] = {0,  0,    1,      1,   1,      20,       20,
                                     -7, 1e-4, 1e-300, 1e9, -1e300, infinity, notANumber};
        return values[below(std::size(values))];
    };
    const auto point = [&] { return Point{number(), number()}; };
    // Needs at least one body, since a remainder by zero is undefined; each round adds one before
    // the first call.
    const auto anyBody = [&] { return world->bodies()[below(world->bodies().size())].get(); };
    const auto anyJoint = [&]() -> Ref<RigidJoint> {
        const auto motor = makeRef<MotorJoint>();
        motor->rate = number(), motor->ratio = number();
        const auto line = makeRef<LineJoint>();
        line->direction = point(), line->jointMin = number(), line->jointMax = number();
        return std::array<Ref<RigidJoint>, 4>{motor, line, makeRef<WeldJoint>(),
                                              makeRef<DistanceJoint>()}[below(4)];
    };

    for (int round = 0; round < 3000; ++round) {
        // Keeps the world at seven bodies or fewer. Removal precedes taking the reference to the
        // round's body, which therefore stays in the world until the final check.
        if (world->bodies().size() > 6)
            world->remove(*anyBody());
        world->add(*makeRef<RigidBody>());
        world->setGravity(point());

        RigidBody& body = *anyBody();
        if (const auto shape =
                below(2) ? RigidShape::circle(number(), point()) : RigidShape::box(point(), point())) {
            shape->setMaterial(*makeRef<SurfaceMaterial>(number(), number(), number(), number(), number()));
            body.addShape(*shape);
        }
        body.setKind(static_cast<RigidBody::Kind>(below(3)));
        body.setAllowsMovement(below(4) != 0);
        body.setAllowsRotation(below(4) != 0);
        body.collidesContinuously = below(2) != 0;
        anyBody()->setPosition(point());
        anyBody()->setAngle(number());
        anyBody()->setVelocity(point());
        anyBody()->setConstantForce(point());
        anyBody()->applyImpulse(point());
        anyBody()->applyAngularImpulse(number());

        if (world->joints().size() > 3)
            world->remove(*world->joints().front());
        const auto joint = anyJoint();
        // Both picks may be the same body, so joints from a body to itself are covered too.
        joint->setBodies(anyBody(), anyBody());
        joint->anchor1 = point();
        joint->stiff = below(2) != 0;
        joint->frequency = number(), joint->damping = number();
        joint->maxForce = number(), joint->maxError = number();
        world->add(*joint);

        steps(2);
        RigidWorld::BodyList found;
        world->bodiesInBox({number(), number(), number(), number()}, {}, found);
        world->bodiesInCircle(point(), number(), {}, found);
        world->castRay(point(), point(), {});
        RigidBody::gapBetween(*anyBody(), *anyBody());
        ASSERT_TRUE(body.position().isFinite() && body.velocity().isFinite());
    }
}

} // namespace dve::test
