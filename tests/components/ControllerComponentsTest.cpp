#include "components/controllers/InputMapComponent.h"
#include "support/RulesTest.h"

namespace dve::test {
namespace {

using namespace markup;

class ControllerComponentsTest : public RulesTest {
protected:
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
        ticks();
        return get("@Keys").as<InputMapComponent>();
    }
    Value state() const { return get("@State.stateMachine.currentStateName"); }
};

TEST_F(ControllerComponentsTest, ADirectionBecomesAVelocityAndAnAngle)
{
    buildSubject(
        component("InputControllerComponent", "InputController", field("velocityReference", "@Data.x")));
    const std::pair<Point, int> cases[] = {
        {{1, 0}, 230}, {{1, 1}, -40}, {{-1, -1}, 140}, {{-1, 0}, 50}, {{0, 0}, 50}};
    for (const auto& [direction, angle] : cases) {
        set("@InputController.velocityDirection", direction);
        ticks();
        EXPECT_EQ(get("@InputController.directionAngle"), angle);
        EXPECT_EQ(get("@Data.x").asPoint(), direction * 90);
    }
}

TEST_F(ControllerComponentsTest, AKeyHoldsItsStateUntilItIsReleasedOrAnotherTakesOver)
{
    const auto keys = buildKeyedMachine();
    press(InputKey::A);
    EXPECT_EQ(state(), "Run");
    press(InputKey::B);
    release(InputKey::A);
    EXPECT_EQ(state(), "Jump");
    EXPECT_EQ(get("@State.stateMachine.currentState.key").as<InputKey>(), &InputKey::B);
    release(InputKey::B);
    EXPECT_EQ(state(), "Idle");

    keys->unmapInputKeyToState(InputKey::A);
    press(InputKey::A);
    EXPECT_EQ(state(), "Idle");
    subject->removeComponent(keys);
    press(InputKey::B);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(ControllerComponentsTest, AKeyWithNowhereToGoIsReported)
{
    const auto keys = buildKeyedMachine();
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
    keys->mapInputKeyToState(InputKey::A, "Jump");
    const XmlNode element = XmlNode::create("component");
    keys->serialize(element);

    const auto copy = makeRef<InputMapComponent>();
    copy->deserialize(element);
    EXPECT_EQ(copy->triggerMap()->length(), 3U);
    EXPECT_EQ(copy->triggerMap()->at(0).object()->getMember("stateName"), "Jump");
    EXPECT_TRUE(copy->isMapped(InputKey::C));
    EXPECT_EQ(copy->stateMachineReference->property(), "@State.stateMachine");
}

} // namespace
} // namespace dve::test
