/*
 * Tests the actions that steer spatials by writing their velocities, and those that write a
 * direction to an input controller. buildMover() sets up the spatials and a rule with the action,
 * and expectVelocity() lets one tick pass before it reads a velocity. The spatials take no ticks
 * themselves, so a velocity does not carry them away and a test can work with fixed positions and
 * angles. Switching the rule off then shows what an action leaves behind.
 */
#include "support/RulesTest.h"
#include "support/SceneRig.h"

namespace dve::test {
namespace {

using namespace markup;

class MovementActionsTest : public RulesTest {
protected:
    /// The subject's action steers its spatials "A" and "B" while `on` is 1; they stay where they are put.
    void buildMover(std::string_view type, const std::string& fields)
    {
        const auto spatial = [](std::string_view name) {
            return component("SimpleSpatialComponent", name, field("registerForTicks", "false"));
        };
        // Data is not a spatial and Missing does not exist. They stand before B, so a correct
        // velocity of B shows that the action passes over them.
        const std::string steered = field("spatials", "<_>A</_><_>Data</_><_>Missing</_><_>B</_>");
        buildSubject(spatial("A") + spatial("B") + spatial("Target") +
                     rule(when("@Data.on", "=", "1"), item(type, steered + fields)));
        switchOn();
    }
    void expectVelocity(std::string_view spatial, Point expected)
    {
        // The tick comes first, so what a test has set just before the call is already taken into
        // account. The comparison is by distance, to allow for rounding noise.
        ticks();
        const Point actual = *get(fmt::format("@{}.linearVelocity", spatial)).asPoint();
        EXPECT_LT((actual - expected).length(), 1e-9) << spatial << actual << expected;
    }

    const std::string toTarget = field("targetSpatialReference", "@Target");
};

TEST_F(MovementActionsTest, AChangedVelocityIsRoundedUpButNotForNoise)
{
    buildMover("ChangeVelocityAction", field("speedExp", "10") + field("directionExp", "Self.Data.x"));
    // The components are rounded up to whole numbers: at 45 degrees 7.07 becomes 8, and at 225
    // degrees -7.07 becomes -7. At 60 degrees 10 * cos can come out a hair above 5 and must still
    // give 5, not 6. A direction that is not a number leaves the velocity as it was, so the last
    // row depends on the one for 270 before it.
    const std::pair<double, Point> cases[] = {{0, {10, 0}},    {30, {9, 5}},    {45, {8, 8}},
                                              {60, {5, 9}},    {90, {0, 10}},   {180, {-10, 0}},
                                              {225, {-7, -7}}, {270, {0, -10}}, {notANumber, {0, -10}}};
    for (const auto& [direction, velocity] : cases) {
        set("@Data.x", direction);
        expectVelocity("B", velocity);
    }
}

TEST_F(MovementActionsTest, OnlyAStoppableActionHaltsItsSpatials)
{
    // At 90 degrees the speed of 99.9 goes entirely into y. MoveAction drops the fraction and
    // gives 99, while ChangeVelocityAction rounds up to 100. Without stoppable the velocity stays
    // after the rule has ended.
    const std::tuple<const char*, bool, double, double> cases[] = {{"MoveAction", false, 99, 99},
                                                                   {"MoveAction", true, 99, 0},
                                                                   {"ChangeVelocityAction", false, 100, 100},
                                                                   {"ChangeVelocityAction", true, 100, 0}};
    for (const auto& [type, stoppable, running, stopped] : cases) {
        buildMover(type, field("speedExp", "99.9") + field("directionExp", "90") +
                             field("stoppable", stoppable ? "true" : "false"));
        expectVelocity("A", {0, running});
        switchOn(false);
        expectVelocity("A", {0, stopped});
    }
}

TEST_F(MovementActionsTest, EachSpatialHeadsForTheTargetUntilItIsNear)
{
    buildMover("MoveTowardAction", toTarget + field("stopDistance", "5") + field("faceHeading", "true"));
    set("@Target.position", Point{30, 40});
    set("@B.position", Point{30, 0});
    // A is at the origin, 50 away from the target, so a speed of 100 splits into 100 * 30 / 50 =
    // 60 and 100 * 40 / 50 = 80. B shares the target's x, so its 100 goes into y, and its heading
    // of 90 degrees turns up as its spin.
    expectVelocity("A", {60, 80});
    expectVelocity("B", {0, 100});
    EXPECT_EQ(get("@B.angularVelocity"), Value(90));

    set("@B.y", 34.1);
    // B is now 40 - 34.1 = 5.9 away, which already counts as near with a stopDistance of 5.
    expectVelocity("B", {});
    switchOn(false);
    expectVelocity("A", {});
    EXPECT_EQ(get("@B.angularVelocity"), Value(0));
}

TEST_F(MovementActionsTest, TurnsTakeTheShorterWayAndIgnoreFractionsOfADegree)
{
    struct Case {
        bool snap;
        double rotation, heading, expectedRotation, expectedSpin;
    };
    // From 170 to -170 the short way is 20 forward, not 340 back. 730 is two full turns and 10,
    // which leaves 20.5 to a heading of 30.5. A difference of 0.3 is neither turned nor snapped,
    // whereas going from 10 to 44.9 snaps at once and leaves no spin.
    const Case cases[] = {{false, 170, -170, 170, 20},   {false, -170, 170, -170, -20},
                          {false, 730, 30.5, 730, 20.5}, {false, 44.6, 44.9, 44.6, 0},
                          {true, 44.6, 44.9, 44.6, 0},   {true, 10, 44.9, 44.9, 0}};
    for (const Case& row : cases) {
        // The target is placed 100 from the origin, where A stands, at the angle of the heading,
        // so the direction from A to it is the heading itself.
        buildMover("RotateTowardAction", toTarget + field("snapToTarget", row.snap ? "true" : "false"));
        set("@Target.position",
            Matrix().rotate(row.heading * std::numbers::pi / 180).transformPoint({100, 0}));
        set("@A.rotation", row.rotation);
        ticks();
        EXPECT_NEAR(get("@A.rotation").toNumber(), row.expectedRotation, 1e-9);
        EXPECT_NEAR(get("@A.angularVelocity").toNumber(), row.expectedSpin, 1e-9);
        switchOn(false);
        ticks();
        EXPECT_EQ(get("@A.angularVelocity"), Value(0));
    }
}

TEST_F(MovementActionsTest, DirectionActionsWriteToTheInputController)
{
    const std::pair<const char*, Point> cases[] = {{"ChangeDirectionDown", {0, 1}},
                                                   {"ChangeDirectionLeft", {-1, 0}},
                                                   {"ChangeDirectionRight", {1, 0}},
                                                   {"ChangeDirectionUp", {0, -1}},
                                                   {"StopMovement", {}}};
    for (const auto& [type, direction] : cases) {
        // The controller starts with the number 9 instead of a point, so StopMovement also has to
        // write something to pass. In the table y grows downwards.
        buildSubject(component("DataComponent", "InputController", typed("velocityDirection", "int", "9")) +
                     trigger("fire", item(type)));
        fire();
        EXPECT_EQ(get("@InputController.velocityDirection").asPoint(), direction);
    }
}

} // namespace
} // namespace dve::test
