/*
 * Builds state machines from markup or by hand, runs them tick by tick and compares the changes
 * they announce on the entity's signal bus. Each change is recorded as the old and the new state
 * name, so one text shows which transitions were taken and in which order. Separate tests cover
 * faulty state names, which are either reported or thrown, and thinking machines, which share one
 * description but time their states themselves.
 */
#include "components/stateMachine/BasicState.h"
#include "components/stateMachine/FSMComponent.h"
#include "components/stateMachine/ThinkingMachineInstance.h"
#include "support/RulesTest.h"

namespace dve::test {
namespace {

using namespace markup;

// Gives a transition without a condition, so it is open at every tick.
std::string to(std::string_view state)
{
    return item("Transition", field("targetState", state));
}

std::string leaves(std::string_view transitions)
{
    return field("transitions", transitions);
}

class StateMachineTest : public RulesTest {
protected:
    // Listening begins before the first tick, so the entry into the default state, written null>A,
    // is recorded as well.
    void buildMachine(std::string_view states, const std::string& others = "")
    {
        buildSubject(machine("A", states) + others);
        listenTo(*subject);
    }

    void listenTo(IEntity& entity)
    {
        // Each message on the bus is read as a TransitionEvent, so an entity that is listened to
        // should send nothing else there.
        entity.signalBus().add([this](const Value& message) {
            const auto* event = message.as<TransitionEvent>();
            _changes += fmt::format("{}>{} ", event->oldStateName, event->newStateName);
        });
    }

    // The text also holds changes made since the last call, for example by a property set between
    // two ticks.
    std::string changesOfTicks(int count = 1)
    {
        ticks(count);
        return std::exchange(_changes, {});
    }

    Machine& theMachine() const { return *get("@State.stateMachine").as<Machine>(); }

private:
    std::string _changes;
};

TEST_F(StateMachineTest, EachTickTakesTheFirstOpenTransitionThatLeadsSomewhere)
{
    // This transition opens only while the property equals the int 1.
    const std::string whenOn =
        item("PropertyTransition",
             field("targetState", "A") + field("property", "@Data.x") + typed("value", "int", "1"));
    buildMachine(field("A", leaves(to("Misspelt") + to("B") + to("C"))) + field("B", leaves(to("C"))) +
                 field("C", leaves(whenOn)));
    // A file that leads nowhere is one that the game cannot start with, but the machine passes it over.
    expectProblems(
        "entity Subject: the transition from A is never taken: the state machine State has no state "
        "Misspelt, only A, B, C");
    // One tick both enters A and leaves it again. Misspelt stands first but is passed over, and B
    // is taken because it comes before C.
    EXPECT_EQ(changesOfTicks(), "null>A A>B ");
    EXPECT_EQ(changesOfTicks(), "B>C ");
    EXPECT_EQ(theMachine().getPreviousState(), theMachine().getState("B"));
    set("@Data.x", 1.5);
    // 1.5 must not be cut down to 1, so the condition stays closed.
    EXPECT_EQ(changesOfTicks(), "");
    // A tick without a change also moves the previous state on: it was B after the change to C,
    // and is now C itself.
    EXPECT_EQ(theMachine().getPreviousState(), theMachine().getState("C"));

    set("@Data.x", 1);
    set("@State.paused", true);
    // The condition holds now, but a paused machine takes no transition until it runs again.
    EXPECT_EQ(changesOfTicks(), "");
    set("@State.paused", false);
    EXPECT_EQ(changesOfTicks(), "C>A ");
}

TEST_F(StateMachineTest, ASpawnedMachineIsCheckedAsItIsMadeAndItsFaultsAreNamedOncePerPlace)
{
    // The target state exists, but the path names an entity that does not, so the fault lies in
    // the condition alone.
    const std::string toNobody =
        item("PropertyTransition",
             field("targetState", "A") + field("property", "#Nobody.D.x") + field("value", "0"));
    define("<template name='Snowball'>" + machine("A", field("A", leaves(to("Gone") + toNobody))) +
           "</template>");
    // Made as a spawn makes it, its components are registered once it is built.
    for (int spawn = 0; spawn < 3; ++spawn)
        ASSERT_TRUE(DVE::makeEntity("Snowball"));
    expectProblems(
        "line 1, template Snowball: the transition from A is never taken: the state machine State has "
        "no state Gone, only A",
        "line 1, template Snowball: the transition from A to A is never taken: the path #Nobody.D.x "
        "leads nowhere, as no entity or template is named Nobody");
    // Each tick reads the path again, and its fault has been said.
    ticks(3);
}

TEST_F(StateMachineTest, AReadEntersTheDefaultStateAndAWriteEntersEvenTheCurrentOne)
{
    // Each entry into A fires the event, and the probe adds an a to the trace, which counts the
    // entries.
    buildMachine(field("A", field("enterEvent", "entered")), trigger("entered", probe("a")));
    EXPECT_EQ(get("@State.currentState"), Value("A"));
    set("@State.currentState", "A");
    // The first a comes from the read, which enters the default state, and the second from writing
    // the state that is already current.
    EXPECT_EQ(takeTrace(), "a a");
    set("@State.stateMachine.currentStateName", "Early");
    // Both entries were made before this tick and are delivered together in it.
    EXPECT_EQ(changesOfTicks(), "null>A A>A ");

    // An unknown name throws when written to the component's currentState, but is only reported
    // when written to the machine's currentStateName.
    EXPECT_THAT(
        [&] { set("@State.currentState", "Silent"); },
        testing::ThrowsMessage<ReferenceError>("the state machine State has no state Silent, only A"));
    set("@State.stateMachine.currentStateName", "Late");
    expectProblems("set currentStateName - Could not transition to state 'Late'");
}

// A setter of a file that names a state that the machine lacks is named where its source is written, once,
// and the rest plays on.
TEST_F(StateMachineTest, ASetterToAStateThatTheMachineLacksIsSaidOnceAndTheRestPlaysOn)
{
    const std::string toMisspelt =
        item("PropertySetter", field("property", "@State.currentState") + field("propertyType", "String") +
                                   typed("source", "String", "Daed"));
    // Both setters hang on one event and the faulty one comes first, so arriving in B proves that
    // the second still ran.
    buildMachine("<A/><B/>", trigger("fire", toMisspelt + assign("@State.currentState", "'B'")));
    fire();
    fire();
    expectProblems(
        "entity Subject: the setter sets nothing: the state machine State has no state Daed, only A, B");
    EXPECT_EQ(get("@State.currentState"), Value("B"));
}

TEST_F(StateMachineTest, ChangesMadeOutsideAGroupAreDeliveredOneATickOnceInside)
{
    const auto entity = allocateEntity();
    const auto state = addComponent<FSMComponent>(entity, "State");
    // The entity is not initialized yet, so it is in no group while the two changes below are
    // made.
    entity->setDeferring(false);
    listenTo(*entity);
    for (const char* name : {"A", "B"}) {
        state->stateMachine()->addState(name, makeRef<BasicState>());
        state->setCurrentState(name);
    }
    // Ticks before the initialization deliver nothing, but they do not lose the two changes
    // either.
    EXPECT_EQ(changesOfTicks(), "");
    entity->initialize();
    EXPECT_EQ(changesOfTicks(), "null>A ");
    // The waiting changes come out in the order they were made, one in each tick.
    EXPECT_EQ(changesOfTicks(), "A>B ");
}

TEST_F(StateMachineTest, RemovingAStateChangesTheMachineOnlyWhenItIsCurrent)
{
    buildMachine("<A/><B/><C/>");
    set("@State.currentState", "B");
    // Neither an unknown name nor a state that is not current causes a change, so the next tick
    // shows only the entry into B.
    theMachine().removeState("Unknown");
    theMachine().removeState("C");
    EXPECT_EQ(changesOfTicks(), "null>B ");
    theMachine().removeState("B");
    // The machine falls back to its default state when the current one is removed.
    EXPECT_EQ(changesOfTicks(), "B>A ");
    theMachine().removeState("A");
    // With the last state gone the machine has no current one, and that is not announced as a
    // change.
    EXPECT_EQ(theMachine().getCurrentState(), nullptr);
    EXPECT_EQ(changesOfTicks(), "");
}

TEST_F(StateMachineTest, ADelayStateWaitsItsTicksAndADeathStateEndsTheEntity)
{
    // Counts the ticks until the entity is destroyed. Each call builds a new subject, and the
    // limit of 20 ends the loop if the death never comes.
    const auto lifeInTicks = [&](std::string_view variance) {
        buildMachine(
            typed("A", "DelayState", field("delay", "5") + field("variance", variance) + leaves(to("B"))) +
            typed("B", "DeathState"));
        int lived = 0;
        for (; !subject->destroyed() && lived < 20; ++lived)
            ticks();
        return lived;
    };
    EXPECT_EQ(lifeInTicks("0"), 5);
    std::set<int> lives;
    // The lifetime is 5 ticks give or take 2. If the five values are equally likely, the chance
    // that 60 runs miss one is below one in a hundred thousand.
    for (int run = 0; run < 60; ++run)
        lives.insert(lifeInTicks("2"));
    // A set is sorted, so the lifetimes can be compared in rising order.
    EXPECT_THAT(lives, testing::ElementsAre(3, 4, 5, 6, 7));

    buildMachine(typed("A", "DeathState"));
    // Without a property bag the death state cannot do its work, and the tick throws.
    theMachine().setPropertyBag(nullptr);
    EXPECT_THROW(theMachine().tick(), Error);
}

class ThinkingMachineTest : public RulesTest {
protected:
    // The states are described once, on the entity Shared. The duration is a path, so each machine
    // reads it from its own Data component.
    ThinkingMachineTest()
    {
        const std::string states =
            typed("A", "BasicThinkingState", field("durationProperty", "@Data.wait") + leaves(to("B"))) +
            "<B/>";
        build(entity("Shared", component("MachineDescription", "States",
                                         field("defaultState", "A") + field("states", states))));
    }

    static Ref<ThinkingMachineInstance> thinker(std::string_view wait)
    {
        const auto made = build(entity("", component("DataComponent", "Data", field("wait", wait)) +
                                               component("ThinkingMachineInstance", "Mind",
                                                         "<description componentReference='Shared'/>")));
        const Ref mind = made->lookupComponentByType<ThinkingMachineInstance>();
        // The default state is already readable before the first tick.
        EXPECT_EQ(mind->currentStateName(), "A");
        return mind;
    }
};

TEST_F(ThinkingMachineTest, MachinesShareStatesButKeepTheirOwnTime)
{
    const auto quick = thinker("99");
    const auto slow = thinker("300");
    // The text is not a number, so this machine has no usable duration and stays in A throughout.
    const auto asleep = thinker("soon");
    const auto states = [&] {
        return fmt::format("{}{}{}", quick->currentStateName(), slow->currentStateName(),
                           asleep->currentStateName());
    };
    ticks(3);
    EXPECT_EQ(states(), "AAA");
    ticks();
    // Only the machine with the wait of 99 has changed, though all three use the same states.
    EXPECT_EQ(states(), "BAA");
    // Moving the entry time far into the past makes the wait of 300 seem long over. The machine
    // that is still waiting beside it must not be affected.
    slow->setEnteredStateTime(-5000);
    ticks();
    EXPECT_EQ(states(), "BBA");
}

TEST_F(ThinkingMachineTest, WithoutADescriptionItHasNoStates)
{
    const auto mind = addComponent<ThinkingMachineInstance>(newEntity(), "Mind");
    // A tick without a description does nothing, while an unknown state name is reported as a
    // problem.
    mind->tick();
    mind->setCurrentStateName("A");
    EXPECT_TRUE(mind->currentStateName().isNull());
    expectProblems("Could not transition to state 'A'");
    // The states belong to the description, so adding one to the machine itself is refused with an
    // exception.
    EXPECT_THROW(mind->addState("A", makeRef<BasicState>()), Error);
    EXPECT_THROW(mind->setPropertyBag(nullptr), Error);
}

} // namespace
} // namespace dve::test
