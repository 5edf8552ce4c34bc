/*
 * Feeds key, collision and property input to the controller components and checks the movement,
 * angle, animation or machine state that results. Keys enter through the stage as keyboard events,
 * and movement is measured as the change of position over one tick. The walker tests share one
 * builder and the key binding tests another, which leaves its machine in the Idle state before a
 * key is pressed.
 */
#include "components/controllers/InputMapComponent.h"
#include "physics/CollisionEvent.h"
#include "support/RulesTest.h"

namespace dve::test {
namespace {

using namespace markup;

class ControllerComponentsTest : public RulesTest {
protected:
    // The key stays down for the component until release sends the matching event, so a test can
    // hold several keys at once.
    void press(const InputKey& key)
    {
        stage.sendKeyEvent(makeRef<KeyboardEvent>(KeyboardEvent::KEY_DOWN, key.keyCode()));
    }
    void release(const InputKey& key)
    {
        stage.sendKeyEvent(makeRef<KeyboardEvent>(KeyboardEvent::KEY_UP, key.keyCode()));
    }

    /// A, B and C are bound to Run, Jump and a state that the machine lacks.
    Ref<InputMapComponent> buildKeyedMachine()
    {
        const auto binding = [](const char* key, const char* state) {
            return field("_", field("key", key) + field("stateName", state));
        };
        buildSubject(machine("Idle", typed("Idle", "BasicState") + typed("Run", "BasicState") +
                                         typed("Jump", "BasicInputState")) +
                     component("InputMapComponent", "Keys",
                               field("triggerMap", binding("A", "Run") + binding("B", "Jump") +
                                                       binding("C", "Fly") + binding("NO_KEY", "Run")) +
                                   field("stateMachineReference", "@State.stateMachine")));
        // The machine enters its default state during a tick, so this one puts it in Idle before
        // the first key arrives.
        ticks();
        return get("@Keys").as<InputMapComponent>();
    }

    void buildWalker(std::string_view speed)
    {
        // Idle and Walk share the same looping animation, as the tests look only at which of them
        // is current.
        const std::string loop = field("duration", "1") + field("animationType", "LOOP_ANIMATION") +
                                 field("startValue", "0") + field("targetValue", "1");
        buildSubject(component("SimpleSpatialComponent", "Spatial") +
                     component("AnimatorComponent", "Animator",
                               field("animations", field("Idle", loop) + field("Walk", loop))) +
                     component("KeyboardController", "Walker",
                               field("PositionReference", "@Spatial.position") +
                                   field("animatorReference", "@Animator") + field("Speed", speed)));
    }
    /// How far the subject moves in a tick.
    Point step()
    {
        // The point is copied, so a tick that changes the position cannot change this value as
        // well.
        const Point before = *get("@Spatial.position").asPoint();
        ticks();
        return *get("@Spatial.position").asPoint() - before;
    }

    Value state() const { return get("@State.stateMachine.currentStateName"); }
};

TEST_F(ControllerComponentsTest, ADirectionBecomesAVelocityAndAnAngle)
{
    buildSubject(
        component("InputControllerComponent", "InputController", field("velocityReference", "@Data.x")));
    // The velocity is the direction times 90, so (1, 1) gives (90, 90). The zero direction stops
    // the movement and is expected to show the same angle as the row before it.
    const std::pair<Point, int> cases[] = {
        {{1, 0}, 230}, {{1, 1}, -40}, {{-1, -1}, 140}, {{-1, 0}, 50}, {{0, 0}, 50}};
    for (const auto& [direction, angle] : cases) {
        set("@InputController.velocityDirection", direction);
        ticks();
        EXPECT_EQ(get("@InputController.directionAngle"), angle);
        EXPECT_EQ(get("@Data.x").asPoint(), direction * 90);
    }
}

TEST_F(ControllerComponentsTest, TheArrowKeysMoveInWholePixelsAndKeepTheRemainder)
{
    buildWalker("45");
    press(InputKey::LEFT);
    // Right is pressed while left is still held, and the later key wins: the subject moves towards
    // positive x.
    press(InputKey::RIGHT);
    press(InputKey::UP);
    // A speed of 45 makes 1.5 pixels a tick. The sums 1.5, 3 and 4.5 give whole steps of 1, 2 and
    // 1, and half a pixel is left over. Up is negative y.
    for (const double pixels : {1, 2, 1})
        EXPECT_EQ(step(), Point(pixels, -pixels));
    EXPECT_EQ(get("@Walker.directionAngle"), 135);
    EXPECT_EQ(get("@Animator.currentAnimation"), "Walk");

    for (const InputKey* key : {&InputKey::LEFT, &InputKey::RIGHT, &InputKey::UP})
        release(*key);
    // With all keys released the subject stands still, and the remainder of half a pixel is not
    // paid out.
    EXPECT_EQ(step(), Point());
    EXPECT_EQ(get("@Animator.currentAnimation"), "Idle");

    press(InputKey::RIGHT);
    // Speeds that are not finite move nothing and must not spoil the remainder: the half pixel
    // kept from above plus 1.5 makes the 2 of the third row. The last row checks a step far beyond
    // the range of a 32-bit integer.
    const std::pair<double, double> cases[] = {{INFINITY, 0}, {notANumber, 0}, {45, 2}, {3e18, 1e17}};
    for (const auto& [speed, pixels] : cases) {
        set("@Walker.Speed", speed);
        EXPECT_DOUBLE_EQ(step().x, pixels);
    }
}

TEST_F(ControllerComponentsTest, ABoxBlocksAWayWhicheverBodyComesFirst)
{
    // A speed of 30 is exactly one pixel a tick, so no remainder carries over from one case to the
    // next.
    buildWalker("30");
    const auto own = makeRef<VeskSpatialComponent>();
    // Only this body belongs to the subject, which lets the component tell the two apart whatever
    // their order in the event.
    own->setOwner(subject.get());
    const auto other = makeRef<VeskSpatialComponent>();

    // The normal points from the other body to the subject.
    const std::tuple<const char*, Point, const InputKey*, double> cases[] = {
        {"Boxes", {0, -1}, &InputKey::UP, 0},  {"Boxes", {0, -1}, &InputKey::DOWN, 1},
        {"Boxes", {1, 0}, &InputKey::DOWN, 0}, {"Boxes", {0, 1}, &InputKey::UP, -1},
        {"Trees", {0, -1}, &InputKey::UP, -1},
    };
    for (const bool isOwnFirst : {false, true}) {
        const auto send = [&](Name type, Point normal) {
            // Swapping the bodies turns the normal round, so both forms describe the same contact
            // and must give the same result.
            subject->eventDispatcher().dispatchEvent(
                isOwnFirst
                    ? makeRef<CollisionEvent>(type, own.get(), other.get(), makeRef<PointObject>(normal * -1))
                    : makeRef<CollisionEvent>(type, other.get(), own.get(), makeRef<PointObject>(normal)));
        };
        for (const auto& [type, normal, key, pixels] : cases) {
            other->setCollisionType(makeRef<ObjectType>(type));
            send(CollisionEvent::COLLISION_EVENT, normal);
            press(*key);
            EXPECT_EQ(step().y, pixels);
            send(CollisionEvent::COLLISION_STOPPED_EVENT, {});
            // The key is still held, so the subject has to move again as soon as the contact ends.
            EXPECT_NE(step().y, 0);
            release(*key);
        }
    }
}

TEST_F(ControllerComponentsTest, AKeyHoldsItsStateUntilItIsReleasedOrAnotherTakesOver)
{
    const auto keys = buildKeyedMachine();
    press(InputKey::A);
    EXPECT_EQ(state(), "Run");
    press(InputKey::B);
    // Jump has taken over by now, so letting go of the older key must not end it.
    release(InputKey::A);
    EXPECT_EQ(state(), "Jump");
    // The input state is told which key led to it.
    EXPECT_EQ(get("@State.stateMachine.currentState.key").as<InputKey>(), &InputKey::B);
    release(InputKey::B);
    // Releasing the key leads back to Idle, not to the state held before it.
    EXPECT_EQ(state(), "Idle");

    keys->unmapInputKeyToState(InputKey::A);
    press(InputKey::A);
    EXPECT_EQ(state(), "Idle");
    // The binding of B still exists, but a removed component no longer reacts to keys.
    subject->removeComponent(keys);
    press(InputKey::B);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(ControllerComponentsTest, AKeyWithNowhereToGoIsReported)
{
    const auto keys = buildKeyedMachine();
    // Each key press fails in its own way: a state that is missing, a path that leads to no state
    // machine, and no reference at all. Each is reported and leaves the machine in Idle.
    press(InputKey::C);
    keys->stateMachineReference->setProperty("@Data");
    press(InputKey::A);
    keys->stateMachineReference = nullptr;
    press(InputKey::B);
    expectProblems("The state [Fly] does not exist", "not referencing a qualified State Machine",
                   "There is no stateMachine reference");
    EXPECT_EQ(state(), "Idle");
}

TEST_F(ControllerComponentsTest, TheBindingsSurviveTheirXmlFormExceptThatOfCodeZero)
{
    const auto keys = buildKeyedMachine();
    keys->mapInputKeyToState(InputKey::INVALID, "Run");
    // A is bound already, so this replaces its state and adds no entry.
    keys->mapInputKeyToState(InputKey::A, "Jump");
    const XmlNode element = XmlNode::create("component");
    keys->serialize(element);

    const auto copy = makeRef<InputMapComponent>();
    copy->deserialize(element);
    // Only the bindings of A, B and C come back; those made with NO_KEY and INVALID are gone.
    EXPECT_EQ(copy->triggerMap()->length(), 3U);
    // The rebound key has kept its first place in the map.
    EXPECT_EQ(copy->triggerMap()->at(0).object()->getMember("stateName"), "Jump");
    EXPECT_TRUE(copy->isMapped(InputKey::C));
    EXPECT_EQ(copy->stateMachineReference->property(), "@State.stateMachine");
}

} // namespace
} // namespace dve::test
