/*
 * Checks how the stage picks targets for mouse events and derives over, out, click and
 * double-click events from moves and buttons. Each test builds boxes on the stage, registers
 * listeners through the fixture, then sends events at stage positions. The listeners append type
 * and target name to a shared log, so they must be registered before the input they should record,
 * and the log is compared in order.
 */
#include "Boxes.h"
#include "platform/display/Bitmap.h"
#include "support/PlatformTest.h"

namespace dve::test {
namespace {

using testing::ElementsAre;

struct PointerTest : PlatformTest {
    /// Notes the events of those types as they bubble up to the stage.
    void listenFor(std::initializer_list<Name> types, ListenerOptions options = {})
    {
        // The cast is unchecked, so listen only for events whose target is a display object. An
        // unnamed target leaves just the type and a trailing space.
        const auto note = [this](Event& event) {
            heard.push_back(event.type().str() + " " + static_cast<DisplayObject*>(event.target())->name());
        };
        for (const Name type : types)
            stage.addEventListener(type, note, options);
    }

    Ref<Sprite> addNamedBox(DisplayObjectContainer& parent, const char* name, const Rectangle& area)
    {
        const auto box = addBox(parent, area);
        box->setName(name);
        return box;
    }

    void send(Name type, Point position) { stage.sendMouseEvent(makeRef<MouseEvent>(type, position)); }
    void click(Point position)
    {
        send(MouseEvent::MOUSE_DOWN, position);
        send(MouseEvent::MOUSE_UP, position);
    }

    std::vector<std::string> heard;
};

TEST_F(PointerTest, TheFrontmostEnabledObjectIsTheTarget)
{
    addNamedBox(stage, "back", {0, 0, 100, 100});
    const auto veil = addNamedBox(stage, "veil", {0, 0, 100, 100});
    // Disabling the veil takes only the veil out of targeting: the click at (5, 5) reaches "back",
    // while its child "holder" can still be hit.
    veil->mouseEnabled = false;
    const auto holder = addNamedBox(*veil, "holder", {50, 0, 1, 1});
    // The bitmap extends the holder's hit area beyond its 1 by 1 box, yet the holder is the
    // target. Stage point (55, 6) minus the holder's origin (50, 0) gives local (5, 6).
    holder->addChild(makeRef<Bitmap>(makeRef<BitmapData>(10, 10)));
    // Added last, this box would cover everything if it were visible.
    addNamedBox(stage, "hidden", {0, 0, 100, 100})->setVisible(false);
    listenFor({MouseEvent::MOUSE_DOWN});

    click({5, 5});
    const auto event = makeRef<MouseEvent>(MouseEvent::MOUSE_DOWN, Point{55, 6});
    stage.sendMouseEvent(event);
    EXPECT_THAT(heard, ElementsAre("mouseDown back", "mouseDown holder"));
    EXPECT_EQ((Point{event->localX, event->localY}), (Point{5, 6}));
    EXPECT_TRUE(event->buttonDown);
}

TEST_F(PointerTest, TheStageCapturesButtonsThatHitNothingOrSomethingThatVanishes)
{
    const auto shy = addNamedBox(stage, "shy", {0, 0, 10, 10});
    // The press at (5, 5) first causes a mouse over, which removes the box, so the button events
    // fall to the stage with its empty name.
    shy->addEventListener(MouseEvent::MOUSE_OVER, [&] { shy->removeFromParent(); });
    listenFor({MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP}, {.useCapture = true});
    click({50, 50});
    click({5, 5});
    EXPECT_THAT(heard, ElementsAre("mouseDown ", "mouseUp ", "mouseDown ", "mouseUp "));
}

TEST_F(PointerTest, CrossingAnEdgeGivesOutThenOver)
{
    const auto left = addNamedBox(stage, "left", {0, 0, 10, 10});
    const auto right = addNamedBox(stage, "right", {10, 0, 10, 10});
    Weak<DisplayObject> cameFrom;
    right->addEventListener(MouseEvent::MOUSE_OVER,
                            [&](Event& event) { cameFrom = static_cast<MouseEvent&>(event).relatedObject; });
    listenFor({MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT});
    // The step from 1 to 2 stays inside "left" and adds nothing; 15 crosses into "right", and 30
    // leaves both boxes.
    for (const double x : {1, 2, 15, 30})
        send(MouseEvent::MOUSE_MOVE, {x, 5});
    EXPECT_THAT(heard, ElementsAre("mouseOver left", "mouseOut left", "mouseOver right", "mouseOut right"));
    EXPECT_EQ(cameFrom.get(), left.get());
}

TEST_F(PointerTest, AClickNeedsOneTargetAndADoubleClickItsConsentAndHaste)
{
    const auto panel = addNamedBox(stage, "panel", {0, 0, 100, 100});
    panel->doubleClickEnabled = true;
    addNamedBox(*panel, "child", {0, 0, 10, 10});
    listenFor({MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});

    // Press on the child and release on the panel give no click.
    send(MouseEvent::MOUSE_DOWN, {5, 5});
    send(MouseEvent::MOUSE_UP, {50, 50});
    click({5, 5});
    click({5, 5});
    click({50, 50});
    // Lets enough time pass that the earlier panel click cannot pair with the next one.
    frame(600);
    // The second click arrives as a double click in place of a click, and the third starts a new
    // pair.
    for (int count = 0; count < 3; ++count)
        click({50, 50});
    EXPECT_THAT(heard, ElementsAre("click child", "click child", "click panel", "click panel",
                                   "doubleClick panel", "click panel"));
}

} // namespace
} // namespace dve::test
