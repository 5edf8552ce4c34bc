/*
 * Checks the conditions that listen to touches, the mouse, keys and application focus. The fixture
 * puts a button into a small scene, sends input at world coordinates and asks the conditions
 * itself; one test lets a rule from markup do the asking. A helper call is one input step, one
 * tick and one round of questions, answered as a string of digits in the order in which the
 * conditions were added. Asking is part of what is tested, because what a condition answers can
 * depend on when it was last asked.
 */
#include "engine/core/input/InputManager.h"
#include "platform/input/TouchSource.h"
#include "support/RulesTest.h"
#include "support/SceneRig.h"
#include "vos/events/SystemFocusEventConditionData.h"
#include "vos/input/KeyboardInputConditionData.h"
#include "vos/input/MouseEventConditionData.h"
#include "vos/input/TouchEventConditionData.h"

namespace dve::test {
namespace {

using namespace markup;

/// A button that covers 20 by 20 pixels from the world's origin, and conditions that are asked by hand.
class InputConditionsTest : public RulesTest, public SceneRig {
protected:
    static constexpr Point on{5, 5};
    // A second point on the button, so that the pointer can move without leaving it.
    static constexpr Point alsoOn{8, 8};
    static constexpr Point off{-40, -40};

    InputConditionsTest() : SceneRig(200, 200)
    {
        // The order matters: the sprite names this picture as its file, and its markup refers to
        // World and the Space component in it.
        provideImage("button.png", makeRef<BitmapData>(20, 20, false, 0xFFFFFFFF));
        build(entity("World", component("BasicSpatialManager2D", "Space") +
                                  component("DisplayObjectSceneG2D", "Overlay",
                                            field("sceneViewName", "SceneView_0"))));
        button = addButton();
    }

    Ref<IEntity> addButton(std::string_view fields = "")
    {
        const auto made = spawn("SpriteRendererG2D", field("fileName", "button.png") + std::string(fields),
                                "<spatialManager componentReference='World' componentName='Space'/>");
        frames(3);
        return made;
    }

    template <class Condition>
    Ref<Condition> watch(Name eventType)
    {
        const auto condition = makeRef<Condition>(eventType);
        // The button is the owner, so for these conditions "over the entity" means over the
        // button.
        condition->setOwner(button.get());
        conditions.push_back(condition);
        return condition;
    }

    /// Runs a tick, and gives the conditions' answers as digits.
    std::string answers()
    {
        // The tick comes first, so that the input sent just before has been through it when the
        // conditions are asked. Each is asked once per call; a second question could get another
        // answer.
        ticks();
        std::string digits;
        for (const auto& condition : conditions)
            digits += condition->evaluate() ? '1' : '0';
        return digits;
    }

    // The step is TouchSource's begin, move or end. It is given screen coordinates, so the world
    // point is converted first.
    std::string touch(void (TouchSource::*step)(int, Point), int id, Point world)
    {
        (TouchSource::instance().*step)(id, scene->transformWorldToScreen(world));
        return answers();
    }
    std::string down(int id, Point world) { return touch(&TouchSource::begin, id, world); }
    std::string slide(int id, Point world) { return touch(&TouchSource::move, id, world); }
    std::string up(int id, Point world) { return touch(&TouchSource::end, id, world); }

    std::string mouse(Name type, Point world)
    {
        stage.sendMouseEvent(makeRef<MouseEvent>(type, scene->transformWorldToScreen(world)));
        return answers();
    }

    void watchTouches(bool overEntity = true)
    {
        // The first digit is the begin, the second the end.
        for (const Name type : {"touchBegin", "touchEnd"})
            watch<TouchEventConditionData>(type)->overEntity = overEntity;
    }

    Ref<IEntity> button;
    std::vector<Ref<IConditionData>> conditions;
};

TEST_F(InputConditionsTest, OnlyWhereATouchBeginsDecidesWhetherItIsFollowed)
{
    watchTouches();
    // A finger that lands outside is ignored, even when it slides onto the button and lifts there.
    EXPECT_EQ(down(1, off), "00");
    EXPECT_EQ(slide(1, on), "00");
    EXPECT_EQ(up(1, on), "00");

    // A finger that lands on the button is followed wherever it goes. Its end stays reported,
    // through a touch elsewhere, until the next one lands on the button.
    EXPECT_EQ(down(1, on), "10");
    EXPECT_EQ(slide(1, off), "10");
    EXPECT_EQ(up(1, off), "01");
    EXPECT_EQ(down(1, off), "01");
    EXPECT_EQ(up(1, off), "01");
    EXPECT_EQ(down(1, on), "10");
}

TEST_F(InputConditionsTest, ATapCountsOnceWhileAnotherFingerIsDown)
{
    watchTouches();
    // Finger 1 stays down for the whole test, so the end has to follow finger 2 and cannot wait
    // until no finger is left.
    down(1, off);
    for (int tap = 0; tap < 2; ++tap) {
        EXPECT_EQ(down(2, on), "10");
        EXPECT_EQ(up(2, on), "01");
        EXPECT_EQ(answers(), "01");
    }
}

TEST_F(InputConditionsTest, ATouchThatBeginsWhileTheConditionIsNotAskedIsLost)
{
    watchTouches();
    TouchSource::instance().begin(1, scene->transformWorldToScreen(on));
    // This tick passes without a question. When the condition is asked one tick later the touch is
    // no longer new, and so its end goes unreported too.
    ticks();
    EXPECT_EQ(answers(), "00");
    EXPECT_EQ(up(1, on), "00");
}

TEST_F(InputConditionsTest, ATouchAnywhereIsALevel)
{
    watchTouches(false);
    watch<TouchEventConditionData>("touchMove")->overEntity = false;
    // With no finger down the end condition holds from the start: it says that nothing touches,
    // not that a touch has just ended. A finger that rests is no move, so the third digit stays 0.
    EXPECT_EQ(answers(), "010");
    EXPECT_EQ(down(1, off), "100");
    EXPECT_EQ(up(1, off), "010");
}

TEST_F(InputConditionsTest, MouseConditionsFollowThePointer)
{
    mouse(MouseEvent::MOUSE_MOVE, off);
    for (const Name type : {"mouseDown", "mouseUp", "mouseOver", "mouseOut", "mouseMove"})
        watch<MouseEventConditionData>(type);
    // The digits stand for down, up, over, out and move. Not even out holds yet, because the
    // pointer has not been on the button since the conditions were made.
    EXPECT_EQ(mouse(MouseEvent::MOUSE_DOWN, off), "00000");
    EXPECT_EQ(mouse(MouseEvent::MOUSE_UP, off), "00000");
    EXPECT_EQ(mouse(MouseEvent::MOUSE_MOVE, on), "00101");
    EXPECT_EQ(mouse(MouseEvent::MOUSE_DOWN, on), "10100");
    // The release comes at another point than the press, so it counts as a move too: "01101" is
    // up, over and move. When the pointer then leaves, up still holds and out takes the place of
    // over.
    EXPECT_EQ(mouse(MouseEvent::MOUSE_UP, alsoOn), "01101");
    EXPECT_EQ(mouse(MouseEvent::MOUSE_MOVE, off), "01010");

    conditions.front()->destroy();
    EXPECT_EQ(answers(), "01010");
    // The destroyed condition keeps answering 0 while the others carry on. A press ends the up
    // state even outside the button: "01010" becomes "00010".
    EXPECT_EQ(mouse(MouseEvent::MOUSE_DOWN, off), "00010");
    EXPECT_EQ(mouse(MouseEvent::MOUSE_MOVE, on), "00101");
}

TEST_F(InputConditionsTest, OnlyAnObjectDrawnInFrontHidesFromThePointerAndNoneFromATouch)
{
    struct Place {
        const char* scene;
        int layer;
        int z;
    };
    const auto put = [](const Ref<IEntity>& entity, const Place& place) {
        set(entity, "@Renderer.layerIndex", place.layer);
        set(entity, "@Renderer.zIndex", place.z);
        set(entity, "@Renderer.scene", get(entity, place.scene));
    };
    const char* const back = "#Scene.Scene0";
    const char* const front = "#World.Overlay";
    // The button's place, the other one's place, then the mouse and the touch digit. The scene
    // decides first, then the layer, then the z index: layer 1 with z 0 covers layer 0 with z 9.
    // An equal place hides nothing.
    const std::tuple<Place, Place, const char*> cases[] = {
        {{back, 0, 0}, {back, 0, 0}, "11"},  {{back, 0, 0}, {back, 0, 1}, "01"},
        {{back, 0, 9}, {back, 1, 0}, "01"},  {{back, 1, 0}, {back, 0, 9}, "11"},
        {{back, 1, 9}, {front, 0, 0}, "01"}, {{front, 0, 0}, {back, 1, 9}, "11"}};

    const auto other = addButton();
    watch<MouseEventConditionData>("mouseDown");
    watch<TouchEventConditionData>("touchBegin");
    for (const auto& [own, others, expected] : cases) {
        put(button, own);
        put(other, others);
        frames(2);
        // One touch drives both digits, as the mouse condition answers to it as well.
        EXPECT_EQ(down(1, on), expected) << own.scene << own.layer << own.z << others.layer << others.z;
        up(1, on);
    }
}

TEST_F(InputConditionsTest, ARuleFromXmlReactsToASpatialWithoutRendererOrManager)
{
    const auto entry = [](std::string_view type, std::string_view eventType) {
        return field("_", typed("data", type, field("eventType", eventType)));
    };
    buildSubject(
        component("SimpleSpatialComponent", "Spatial", pointXml("size", 20, 20)) +
        rule(entry("TouchEventConditionData", "touchBegin") + entry("MouseEventConditionData", "mouseDown"),
             probe("pressed")));
    // The point goes in unconverted, since this subject has no renderer that would tie it to a
    // scene.
    TouchSource::instance().begin(1, on);
    EXPECT_THAT(traceOfTicks(), testing::HasSubstr("pressed"));
    EXPECT_EQ(get("@Rule.lastReturn"), Value("pressed"));
}

TEST_F(InputConditionsTest, AKeyIsALevelAndItsDefaultCanBePreventedBeforeItIsChosen)
{
    const auto held = makeRef<KeyboardInputConditionData>();
    held->setPreventDefault(true);
    // Without a key the request does not show yet, but it has to take effect once setKeyCode has
    // run.
    EXPECT_FALSE(held->preventDefault());
    conditions = {held, makeRef<KeyboardInputConditionData>(65, false)};
    held->setKeyCode(65);

    // The second condition is made with false and holds while the key is up, so the two are
    // opposites: "01" before the press, "10" after it.
    EXPECT_EQ(answers(), "01");
    EXPECT_FALSE(stage.sendKeyEvent(makeRef<KeyboardEvent>(KeyboardEvent::KEY_DOWN, 65)));
    EXPECT_EQ(answers(), "10");
}

TEST_F(InputConditionsTest, AFocusEventIsReportedOnceHoweverLate)
{
    for (const Name type : {"activate", "deactivate", "exiting"})
        watch<SystemFocusEventConditionData>(type);
    stage.dispatchEventWith(Event::DEACTIVATE);
    stage.dispatchEventWith(Event::DEACTIVATE);
    // Two events in a row and three ticks without a question still leave one report waiting.
    ticks(3);
    EXPECT_EQ(answers(), "010");

    conditions.front()->destroy();
    stage.dispatchEventWith(Event::ACTIVATE);
    stage.dispatchEventWith(Event::EXITING);
    // Activate is silent because its condition was destroyed, deactivate because it has been
    // reported already.
    EXPECT_EQ(answers(), "001");
}

} // namespace
} // namespace dve::test
