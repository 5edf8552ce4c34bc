/*
 * Changes the stage and checks the picture that DisplayListLayer keeps of it: whether there is
 * one, when it is repainted, and which area. The layer is a shared instance that the fixture
 * refers to, and it is asked for its picture again after changes, since that call brings it up to
 * date. The last test compares these partial repaints with a complete painting of the stage.
 */
#include "platform/display/DisplayListLayer.h"

#include "Boxes.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "support/Pixels.h"
#include "support/PlatformTest.h"

namespace dve::test {
namespace {

struct DisplayListLayerTest : PlatformTest {
    // The bitmap that the last test paints for comparison has to have this same size.
    DisplayListLayerTest() { stage.setStageSize(100, 80); }

    DisplayListLayer& layer = DisplayListLayer::instance();
};

TEST_F(DisplayListLayerTest, ThereIsNoPictureWhileNothingShows)
{
    const auto screen = makeRef<Sprite>();
    stage.addChild(screen);
    screen->addChild(makeRef<Bitmap>());
    addBox(*screen, {0, 0, 9, 9})->setVisible(false);
    addBox(*screen, {0, 0, 9, 9})->setAlpha(0);
    // Starts at x = 200, beyond the stage's width of 100, so it does not count as showing.
    addBox(*screen, {200, 0, 9, 9});
    EXPECT_EQ(layer.picture(), nullptr);

    const auto box = addBox(*screen, {10, 10, 9, 9});
    box->setAlpha(0.5);
    screen->setAlpha(0.5);
    ASSERT_NE(layer.picture(), nullptr);
    // Alpha multiplies down the tree: 0.5 * 0.5 = 0.25, which is 0x40.
    EXPECT_THAT(layer.picture()->clone(), HasPixel(12, 12, 0x40FF0000));
    stage.setStageSize(60, 40);
    EXPECT_EQ(layer.picture()->rect(), (Rectangle{0, 0, 60, 40}));

    box->removeFromParent();
    EXPECT_EQ(layer.picture(), nullptr);
}

TEST_F(DisplayListLayerTest, OnlyAVisibleChangeRepaintsAndOnlyItsOwnArea)
{
    addBox(stage, {0, 0, 100, 40});
    const auto small = addBox(stage, {10, 50, 5, 5});
    const auto hidden = addBox(stage, {0, 0, 9, 9});
    hidden->setVisible(false);
    // Asking for the picture paints the first state, so later revisions are compared with a
    // finished painting.
    const std::uint64_t revision = layer.picture()->revision();

    // None of these three steps shows: a hidden box moves, a box is set to the place it already
    // has, and an empty sprite shifts the other children's indices.
    hidden->setX(30);
    small->setX(10);
    stage.addChildAt(makeRef<Sprite>(), 0);
    EXPECT_EQ(layer.picture()->revision(), revision);

    small->setX(20);
    EXPECT_NE(layer.picture()->revision(), revision);
    // The area joins the old place, x 10 to 15, with the new one, 20 to 25, and adds a pixel on
    // each side: from (9, 49) it is 17 by 7. The picture must be asked for first, as the line
    // above does.
    EXPECT_EQ(layer.changedArea(), (Rectangle{9, 49, 17, 7}));
    EXPECT_EQ(layer.shownArea(), (Rectangle{0, 0, 100, 56}));
}

TEST_F(DisplayListLayerTest, EveryChangeLeavesWhatAFreshPaintingWould)
{
    const auto back = addBox(stage, {0, 0, 30, 30}, 0x00FF00);
    const auto group = addBox(stage, {20, 20, 15, 15});
    const auto inner = addBox(*group, {10, 10, 20, 20}, 0x0000FF);
    const auto pixels = makeRef<BitmapData>(8, 8, true, 0x80FFFF00);
    const auto bitmap = makeRef<Bitmap>(pixels);
    const auto field = makeRef<TextField>();
    field->setType(TextField::INPUT);
    field->setY(60);
    stage.addChild(bitmap);
    stage.addChild(field);

    // The changes run in this order and build on each other, so moving one alters what the later
    // ones start from.
    const std::function<void()> changes[] = {
        [&] { group->setX(22.5); },
        [&] { group->setAlpha(0.7); },
        [&] { stage.setChildIndex(back, 1); },
        [&] {
            // Writes to the bitmap data alone; no display object is told, yet the layer has to
            // notice.
            pixels->fillRect({0, 0, 4, 4}, 0xFF000000);
        },
        [&] { bitmap->setBitmapData(makeRef<BitmapData>(4, 12)); },
        [&] { bitmap->setY(40.5); },
        [&] { bitmap->setPixelSnapping(PixelSnapping::Never); },
        [&] {
            group->setFilters({{.blur = 4, .offset = {9, 9}}});
        },
        [&] { inner->setX(14); },
        [&] { group->setColorTransform({.greenOffset = 99}); },
        [&] { back->setBlendMode("multiply"); },
        [&] { inner->graphics().clear(); },
        [&] {
            // By now `bitmap` shows other data, so the next change, which turns `pixels` white,
            // can be seen just through this fill.
            inner->graphics().beginBitmapFill(pixels), inner->graphics().drawRect({0, 0, 9, 9});
        },
        [&] { pixels->fillRect(pixels->rect(), 0xFFFFFFFF); },
        [&] { field->setText("Hi"); },
        [&] { stage.setFocus(field); },
        [&] { field->setSelection(0, 2); },
        [&] { group->removeFromParent(); },
    };
    Ref<BitmapData> before = layer.picture()->clone();
    for (const auto& change : changes) {
        // The distance from the array's start is the change's index, which a failure then reports.
        SCOPED_TRACE(&change - changes);
        change();
        const auto fresh = makeRef<BitmapData>(100, 80, true, 0);
        fresh->draw(stage);
        // Guards the test itself: a change that shows nothing would let a layer pass that had
        // missed it.
        EXPECT_FALSE(std::ranges::equal(before->pixels(), fresh->pixels()));
        // Exact equality, so a partial repaint may not leave even a rounding difference at the
        // edge of its area.
        EXPECT_TRUE(std::ranges::equal(layer.picture()->pixels(), fresh->pixels()));
        before = fresh;
    }
}

} // namespace
} // namespace dve::test
