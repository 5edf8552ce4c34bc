/*
 * Follows game controllers from the device up to what scripts and conditions see.
 * `ControllersTest` plugs in hand-made devices and sets their controls directly, while
 * `SdlControllersTest` lets SDL's virtual joysticks send real events through the same manager. The
 * results are read back as `Game.Controllers` expressions, which are brought up to date by a tick,
 * or through condition objects. Most cases call `start` to create the manager, and it takes in
 * pads plugged in before as well as after.
 */
#include "engine/controllers/ControllerInputManager.h"
#include "engine/scripting/ExpressionReference.h"
#include "platform/input/controllers/PadProfile.h"
#include "platform/input/controllers/SdlGameInput.h"
#include "platform/stage/SystemEvents.h"
#include "support/EngineTest.h"
#include "vos/controllers/GameControllerConnectionConditionData.h"
#include "vos/controllers/GameControllerInputConditionData.h"

#include <SDL.h>

namespace dve::test {
namespace {

ControllerInputManager& start()
{
    ControllerInputManager::initialize();
    return *ControllerInputManager::instance();
}

/// An entry of `Game.Controllers`, as expressions read it.
Value published(const std::string& key)
{
    return makeRef<ExpressionReference>("Game.Controllers." + key)->value();
}

/// The slot's id, ready, active and removed.
std::string slot(int number)
{
    const auto entry = [&](const char* key) {
        return published(fmt::format("Controller{}.{}", number, key));
    };
    // A flag prints as 1 or 0, so "4:110" is the pad with id 4, ready, active and not removed.
    return fmt::format("{}:{}{}{}", entry("id"), entry("ready"), entry("active"), entry("removed"));
}

// The index counts from 1, like the names Controller1 and Controller2, whereas the manager's own
// `controller` counts from 0.
Ref<GameControllerInputConditionData> inputCondition(Text key, Name state, int index = 1)
{
    const auto condition = makeRef<GameControllerInputConditionData>();
    condition->controlKey = key;
    condition->inputState = state;
    condition->controllerIndex = index;
    return condition;
}

bool isHeld(Text key)
{
    return inputCondition(key, "held")->evaluate();
}

class ControllersTest : public EngineTest {
protected:
    // Ids run 1, 2, 3 in the order of plugging, which the slot expectations rely on. With the
    // default controls BUTTON_4 is the `a` of an Xbox 360 pad and the two axes are its left stick.
    Ref<GameInputDevice> plug(Text name,
                              const std::vector<std::string>& controls = {"BUTTON_4", "AXIS_0", "AXIS_1"})
    {
        const auto device = makeRef<GameInputDevice>(std::to_string(++_devices), name, controls);
        input.addDevice(device);
        return device;
    }

    // Installed while the fixture is built, so the manager finds this input when a test calls
    // `start`.
    ManualGameInput& input = Runtime::install<GameInput, ManualGameInput>();

private:
    int _devices = 0;
};

TEST_F(ControllersTest, TheNameChoosesTheLayoutAndTheIdsItsVariant)
{
    // Each row holds the device's name, its control ids, the field that a condition asks for and
    // the entry published for it. Rows with the same name but different ids expect different
    // fields, since the ids pick the variant.
    const std::tuple<const char*, std::vector<std::string>, const char*, const char*> cases[] = {
        // The first of the ids is the one that moves.
        {"XBOX 360 Pad", {"BUTTON_96", "BUTTON_108"}, "a", "A"},
        {"XBOX 360 Pad", {"AXIS_15", "BUTTON_96", "BUTTON_108"}, "dPadRight", "DPAD_Left"},
        {"XBOX 360 Pad", {"BUTTON_20"}, "y", "Y"},
        {"XBOX 360 Pad", {"AXIS_5", "BUTTON_20"}, "rightTrigger", "Right_Trigger"},
        {"XBOX 360 Pad", {"BUTTON_12"}, "back", "Back"},
        {"OUYA Game Controller", {"BUTTON_99", "BUTTON_100"}, "u", "U"},
        {"OUYA Game Controller", {"BUTTON_6"}, "o", "O"},
        {"PLAYSTATION 4 or 3", {"BUTTON_100"}, "triangle", "Triangle"},
        {"PLAYSTATION(R)3", {"BUTTON_4"}, "select", "Select"},
        {"Wireless Controller 24", {"BUTTON_14", "BUTTON_23"}, "leftButton", "Left_Button"},
    };
    start();
    for (const auto& [name, controls, field, entry] : cases) {
        SCOPED_TRACE(field);
        const auto pad = plug(name, controls);
        EXPECT_FALSE(isHeld(field));
        // Pressing and then letting go shows that the field follows the control both ways and is
        // not simply always on.
        for (const double value : {1, 0}) {
            pad->setValue(controls.front(), value);
            ticks();
            EXPECT_EQ(isHeld(field), value == 1);
            EXPECT_EQ(published(fmt::format("Controller1.{}.value", entry)), value);
        }
        ControllerInputManager::instance()->controller(0)->reset();
        input.removeDevice(pad);
    }

    // Only one of these two pads is counted, and asking for `cross` gives false instead of an
    // error.
    plug("Wireless Controller");
    plug("PlayStation 4, with nothing to bind");
    ticks();
    EXPECT_EQ(published("deviceCount"), 1);
    EXPECT_FALSE(isHeld("cross"));
}

TEST_F(ControllersTest, EveryControlOfARealPadReachesItsFieldInTheLayout)
{
    // In the order of SDL's buttons.
    const std::tuple<int, const char*, std::vector<const char*>> pads[] = {
        {SDL_CONTROLLER_TYPE_UNKNOWN, "Any Pad", {"a", "b", "x", "y", "back", "", "start"}},
        {SDL_CONTROLLER_TYPE_UNKNOWN, "Ouya Pad", {"o", "a", "u", "y", "", "", "start"}},
        {SDL_CONTROLLER_TYPE_PS3, "PS3", {"cross", "circle", "square", "triangle", "select", "ps", "start"}},
        {SDL_CONTROLLER_TYPE_PS4, "PS4", {"cross", "circle", "square", "triangle", "share", "ps", "options"}},
    };
    start();
    // Taken by value because the list of fields is extended below.
    for (auto [type, name, fields] : pads) {
        SCOPED_TRACE(name);
        const PadProfile& profile = PadProfile::of(type, name);
        const auto pad = profile.makeDevice("pad");
        input.addDevice(pad);

        // These eight follow the start button in SDL's order and are named alike in all four
        // layouts. With them a field's position is its SDL button number; an empty name marks a
        // button without a field.
        fields.insert(fields.end(), {"leftStick", "rightStick", "leftButton", "rightButton", "dPadUp",
                                     "dPadDown", "dPadLeft", "dPadRight"});
        for (Uint8 button = 0; button < fields.size(); ++button) {
            profile.apply({.cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .button = button}}, *pad);
            // All the fields are asked for each button, so a control wired to the wrong field, or
            // to two, is caught.
            for (const std::string_view field : fields)
                EXPECT_EQ(isHeld(field), !field.empty() && field == fields[button]) << field;
            // Released again, so that the next round finds a single button down.
            profile.apply({.cbutton = {.type = SDL_CONTROLLERBUTTONUP, .button = button}}, *pad);
        }

        // Each axis to its end: the sticks left and up, the triggers in.
        const std::pair<const char*, double> axes[] = {{"Left_Stick.x", -1},      {"Left_Stick.y", 1},
                                                       {"Right_Stick.x", -1},     {"Right_Stick.y", 1},
                                                       {"Left_Trigger.value", 1}, {"Right_Trigger.value", 1}};
        for (Uint8 axis = 0; axis < std::size(axes); ++axis) {
            // SDL numbers the stick axes before the triggers. The minimum is left or up for a
            // stick, yet y is expected as 1, because up counts as positive once published.
            const Sint16 end =
                axis < SDL_CONTROLLER_AXIS_TRIGGERLEFT ? SDL_JOYSTICK_AXIS_MIN : SDL_JOYSTICK_AXIS_MAX;
            profile.apply({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = axis, .value = end}}, *pad);
            ticks();
            EXPECT_EQ(published(fmt::format("Controller1.{}", axes[axis].first)), axes[axis].second)
                << int{axis};
        }
        input.removeDevice(pad);
    }
}

TEST_F(ControllersTest, AFlipIsSeenInTheNextTickOnlyEvenWhilePaused)
{
    const auto pad = plug("Xbox 360");
    start();
    // Time stands still for the rest of the test, yet ticks must still move the button states on.
    loop().setTimeScale(0);
    // Applies the values in order, runs one tick, and spells the states by first letter: "p-hc" is
    // pressed, held and changed but not released.
    const auto statesAfter = [&](std::initializer_list<double> values) {
        for (const double value : values)
            pad->setValue("BUTTON_4", value);
        ticks();
        std::string states;
        for (const char* state : {"pressed", "released", "held", "changed"})
            states += inputCondition("a", state)->evaluate() ? state[0] : '-';
        return states;
    };
    EXPECT_EQ(statesAfter({}), "----");
    // 0.6 already counts as down. Pressed lasts for this tick alone, while changed is still seen
    // in the following one.
    EXPECT_EQ(statesAfter({0.6}), "p-hc");
    EXPECT_EQ(statesAfter({}), "--hc");
    // Going from 0.6 to 0.9 keeps the button down, so it is neither a new press nor a change.
    EXPECT_EQ(statesAfter({0.9}), "--h-");
    EXPECT_EQ(statesAfter({0}), "-r-c");
    EXPECT_EQ(statesAfter({}), "---c");
    // A press and a release within one tick leave only the release to be seen.
    EXPECT_EQ(statesAfter({1, 0}), "-r-c");
}

TEST_F(ControllersTest, ASticksAngleDistanceAndDirections)
{
    // The columns are the raw axes, the angle, the distance, and whether up and down are held. The
    // two layouts read y with opposite signs, so the same (0, -1) is up at 180 degrees on one and
    // down at 0 on the other. The point (0.8, 0.8) has a length of about 1.13, which is cut to 1.
    const std::tuple<const char*, Point, double, double, bool, bool> cases[] = {
        {"Ouya", {0, -1}, 180, 1, true, false},          {"Xbox 360", {0, -1}, 0, 1, false, true},
        {"Ouya", {-1, 0}, -90, 1, false, false},         {"Xbox 360", {0.8, 0.8}, 135, 1, true, false},
        {"Xbox 360", {0.25, 0}, 90, 0.25, false, false},
    };
    const ControllerInputManager& manager = start();
    for (const auto& [name, raw, angle, distance, up, down] : cases) {
        const auto pad = plug(name);
        pad->setValue("AXIS_0", raw.x);
        pad->setValue("AXIS_1", raw.y);
        ticks();
        EXPECT_DOUBLE_EQ(published("Controller1.Left_Stick.angle").toNumber(), angle);
        EXPECT_EQ(published("Controller1.Left_Stick.distance"), distance);
        const JoystickControl& stick = *manager.controller(0)->leftStick;
        // The stick itself counts as held at full distance, whatever its direction; at 0.25 it is
        // not.
        EXPECT_EQ(std::tuple(stick.up()->held(), stick.down()->held(), stick.held()),
                  std::tuple(up, down, distance == 1));
        input.removeDevice(pad);
    }
}

TEST_F(ControllersTest, ADetachMovesTheLaterControllersDownOneSlot)
{
    start();
    std::vector<Ref<GameInputDevice>> pads;
    while (pads.size() < 5)
        pads.push_back(plug("Xbox 360"));
    ticks();
    EXPECT_EQ(published("isSupported"), true);
    EXPECT_EQ(published("deviceCount"), 5);
    EXPECT_EQ(slot(4), "4:110");

    input.removeDevice(pads[4]);
    input.removeDevice(pads[0]);
    // Right after the detach, slot 1 and the no longer needed slot 4 are marked as removed and
    // still show their old ids.
    EXPECT_EQ(slot(1) + ' ' + slot(2) + ' ' + slot(4), "1:001 2:110 4:001");
    ticks();
    // The tick moves the remaining pads down: id 2 is now in slot 1 and id 4 in slot 3. Slot 4
    // goes on showing id 4 as removed, although that pad lives on in slot 3.
    EXPECT_EQ(slot(1) + ' ' + slot(3) + ' ' + slot(4), "2:110 4:110 4:001");
}

TEST_F(ControllersTest, ControllersWaitInTheirListsUntilTaken)
{
    // Switched off before the start, so that pads wait, disabled, until they are asked for.
    ControllerInputManager::setAutoActivateControllers(false);
    ControllerInputManager& manager = start();
    EXPECT_FALSE(manager.getReadyController() || manager.getRemovedController());

    const auto first = plug("Ouya");
    const auto second = plug("Ouya");
    EXPECT_FALSE(manager.controller(0) || first->enabled);
    // Asking hands out the pad that has waited longest and enables it; only then does it count as
    // taken.
    EXPECT_EQ(manager.getReadyController()->device(), first);
    EXPECT_TRUE(first->enabled);

    input.removeDevice(first);
    input.removeDevice(second);
    // The second pad was never taken, and its removal also takes it off the ready list.
    EXPECT_FALSE(manager.hasReadyController());
    // Removed pads come out in the order they were detached, and a further call below still yields
    // one.
    EXPECT_EQ(manager.getRemovedController()->device(), first);
    EXPECT_FALSE(first->enabled);
    EXPECT_TRUE(manager.getRemovedController()->removed);
}

TEST_F(ControllersTest, WithoutSupportOnlyTheKeyFilterWorks)
{
    input.supported = false;
    const ControllerInputManager& manager = start();
    plug("Ouya");
    EXPECT_EQ(manager.numControllers(), 0);
    EXPECT_EQ(published("isSupported"), false);
    // The result is false for an event that the filter stopped. Code 27 and the back button are
    // stopped, while 32 passes.
    for (const int code : {27, KeyboardEvent::backButtonCode, 32})
        EXPECT_EQ(stage.sendKeyEvent(makeRef<KeyboardEvent>(KeyboardEvent::KEY_DOWN, code)), code == 32);
}

TEST_F(ControllersTest, AnInputConditionFollowsItsDeviceAndIsFalseForWhatIsNotThere)
{
    start();
    const auto first = plug("Xbox 360");
    const auto second = plug("Xbox 360");
    plug("Xbox 360");
    first->setValue("BUTTON_4", 1);
    second->setValue("BUTTON_4", 1);
    // In turn: two indexes below 1, one beyond the three pads, a field of another layout, a member
    // that is no control, an unknown state and no key. Each has to give false without an error.
    for (const auto& condition :
         {inputCondition("a", "held", -1), inputCondition("a", "held", 0), inputCondition("a", "held", 4),
          inputCondition("cross", "held"), inputCondition("device", "enabled"), inputCondition("a", "odd"),
          inputCondition({}, "held")})
        EXPECT_FALSE(condition->evaluate());

    // The first evaluation ties the condition to the second pad, not to the position.
    const auto condition = inputCondition("a", "held", 2);
    EXPECT_TRUE(condition->evaluate());
    input.removeDevice(first);
    // The second pad now stands first, and the third, whose button is up, stands at position 2. A
    // condition that went by position would turn false here.
    EXPECT_TRUE(condition->evaluate());
    plug("Xbox 360");
    input.removeDevice(second);
    // Position 2 is filled again by the newly plugged pad, but the device that the condition
    // followed is gone.
    EXPECT_FALSE(condition->evaluate());
}

TEST_F(ControllersTest, AConnectionConditionHoldsOnceAndOnlyForItsPosition)
{
    // Holds deviceAdded for 0, 1 and 2, then deviceRemoved for the same, all made before the
    // manager exists.
    std::vector<Ref<GameControllerConnectionConditionData>> conditions;
    for (const char* type : {"deviceAdded", "deviceRemoved"})
        for (const int index : {0, 1, 2})
            conditions.push_back(makeRef<GameControllerConnectionConditionData>(type, index));
    // Evaluating uses the event up, so every call reports only what has happened since the one
    // before.
    const auto holding = [&] {
        std::string result;
        for (const auto& condition : conditions)
            if (condition->evaluate())
                result += fmt::format("{}{}", condition->eventType, condition->controllerIndex);
        return result;
    };
    start();
    EXPECT_EQ(holding(), "");

    const auto first = plug("Ouya");
    EXPECT_EQ(holding(), "deviceAdded1");
    const auto second = plug("Ouya");
    EXPECT_EQ(holding(), "deviceAdded2");
    // This name has no known layout, so neither its arrival nor its removal counts as an event.
    input.removeDevice(plug("Steering wheel"));
    EXPECT_EQ(holding(), "");
    input.removeDevice(second);
    EXPECT_EQ(holding(), "deviceRemoved2");

    // This is deviceAdded for position 2. Once destroyed it no longer answers, so the pad plugged
    // in next, which takes that position, goes unreported.
    conditions[2]->destroy();
    plug("Ouya");
    input.removeDevice(first);
    EXPECT_EQ(holding(), "deviceRemoved1");
}

/// Pads that SDL makes up, whose news reach the input as the window's host hands them on.
class SdlControllersTest : public EngineTest {
protected:
    // Lets SDL deliver joystick events although no window has the focus.
    SdlControllersTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    /// Plugs in a pad with every button and axis; the maker's ids tell SDL what kind it is.
    SDL_Joystick* plug(const char* name, Uint16 vendor, Uint16 product)
    {
        const SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                          .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                          .naxes = SDL_CONTROLLER_AXIS_MAX,
                                          .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                          .vendor_id = vendor,
                                          .product_id = product,
                                          .name = name};
        // A device index, which SDL may shift when other pads come or go, so the tests keep one
        // pad attached at a time.
        _index = SDL_JoystickAttachVirtualEx(&pad);
        deliver();
        // SDL finds a joystick by instance id only once it is open, and the input opens it while
        // the events above are handed on. The result is null if the pad was not taken.
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(_index));
    }

    void unplug()
    {
        SDL_JoystickDetachVirtual(_index);
        deliver();
    }

    void deliver()
    {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1)
            SystemEvents::instance().received.dispatch(event);
    }

    SdlGameInput& input = Runtime::install<GameInput, SdlGameInput>();

private:
    int _index = -1;
};

TEST_F(SdlControllersTest, APadOfEachKindIsAttachedInItsLayoutAndDetached)
{
    // Three of the pads share a name, so only their ids can tell the kind; the OUYA one has ids of
    // 0 and is known by its name.
    const struct {
        const char* name;
        Uint16 vendor, product;
        const char *layout, *bottomButton;
    } pads[] = {
        {"Pad", 0x045e, 0x028e, "Xbox 360 Controller", "a"},
        {"OUYA Game Controller", 0, 0, "OUYA Game Controller", "o"},
        {"Pad", 0x054c, 0x0268, "PlayStation 3 Controller", "cross"},
        {"Pad", 0x054c, 0x05c4, "PlayStation 4 Controller", "cross"},
    };
    ASSERT_TRUE(input.isSupported());
    start();
    for (const auto& pad : pads) {
        SCOPED_TRACE(pad.layout);
        SDL_Joystick* joystick = plug(pad.name, pad.vendor, pad.product);
        ASSERT_NE(joystick, nullptr);
        // These calls only set the virtual pad's state. The events reach the input in `deliver`,
        // and the tick after it publishes the values.
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
        deliver();
        ticks();
        EXPECT_EQ(published("Controller1.name"), pad.layout);
        EXPECT_EQ(published("Controller1.Left_Stick.x"), -1);
        EXPECT_TRUE(isHeld(pad.bottomButton));

        unplug();
        // The id is left out of the comparison, since SDL gives each attached pad a new one. The
        // slot is marked as removed without waiting for a tick.
        EXPECT_EQ(slot(1).substr(slot(1).find(':')), ":001");
        EXPECT_EQ(ControllerInputManager::instance()->numControllers(), 0);
    }
}

} // namespace
} // namespace dve::test
