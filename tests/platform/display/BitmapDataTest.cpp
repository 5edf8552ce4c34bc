/*
 * Paints small bitmaps and sprites onto a BitmapData and compares single pixels, or the bounds of
 * all that was painted, with values worked out by hand. `blank` supplies clear targets, so
 * whatever inkBounds finds there was put there by the call under test. The tests go from plain
 * copies through matrices, clips and blend modes to input that cannot be drawn at all.
 */
#include "Boxes.h"
#include "support/Pixels.h"

namespace dve::test {
namespace {

Ref<BitmapData> blank(int width = 20, int height = 20)
{
    return makeRef<BitmapData>(width, height, true, 0);
}

TEST(BitmapData, CopiesAreCutToSourceMaskAndTarget)
{
    const auto source = makeRef<BitmapData>(8, 8, false, 0xFF0000);
    const auto mask = makeRef<BitmapData>(3, 2);
    // Cutting the source on its left or top moves the target along. In the second row the source
    // loses two columns, so painting starts at x = 1 + 2 = 3 and takes 8 by 2 pixels. In the third
    // the 3 by 2 mask limits the copy to x from -1 to 2, of which the target keeps two columns.
    // Points or areas that are not finite paint nothing.
    const struct {
        Rectangle from;
        Point to;
        const BitmapData* mask;
        Rectangle painted;
    } cases[] = {
        {{0, 0, 8, 8}, {-5, 16}, nullptr, {0, 16, 3, 4}},  {{-2, 6, 100, 100}, {1, 1}, nullptr, {3, 1, 8, 2}},
        {{2, 2, 6, 6}, {-1, 4}, mask.get(), {0, 4, 2, 2}}, {{0, 0, 8, 8}, {notANumber, 0}, nullptr, {}},
        {{0, 0, 8, 8}, {1e300, -infinity}, nullptr, {}},   {{notANumber, 0, 8, 8}, {}, nullptr, {}},
    };
    for (const auto& row : cases) {
        const auto target = blank();
        target->copyPixels(*source, row.from, row.to, {.alphaMask = row.mask});
        EXPECT_EQ(inkBounds(*target), row.painted) << row.from << " to " << row.to;
    }
}

TEST(BitmapData, ACopyReplacesOrMergesAndCanBeMasked)
{
    const auto target = makeRef<BitmapData>(3, 1, true, 0xFF0000FF);
    const auto halfRed = makeRef<BitmapData>(1, 1, true, 0x80FF0000);
    const auto green = makeRef<BitmapData>(1, 1, false, 0x00FF00);
    target->copyPixels(*halfRed, halfRed->rect(), {0, 0});
    // Merging weighs by alpha: 0x80 of 0xFF red over blue leaves 0x80 red and 0x7F blue. The plain
    // copy before it replaces the pixel, alpha included.
    target->copyPixels(*halfRed, halfRed->rect(), {1, 0}, {.mergeAlpha = true});
    target->copyPixels(*green, green->rect(), {2, 0}, {.mergeAlpha = true, .alphaMask = halfRed.get()});
    EXPECT_EQ(target->getPixel32(0, 0), 0x80FF0000);
    EXPECT_THAT(target, HasPixel(1, 0, 0xFF80007F));
    EXPECT_THAT(target, HasPixel(2, 0, 0xFF00807F));

    // Source and target overlap. A copy from left to right in place would carry pixel 0 into pixel
    // 1 and on into pixel 2, where the old pixel 1 is expected.
    target->copyPixels(*target, target->rect(), {1, 0});
    EXPECT_THAT(target, HasPixel(2, 0, 0xFF80007F));
}

TEST(BitmapData, DrawsThroughAMatrixAndAClip)
{
    const auto source = makeRef<BitmapData>(3, 2, true, 0xFF0000FF);
    source->setPixel32(0, 0, 0xFFFF0000);

    const auto turned = blank(2, 3);
    // The matrix takes (x, y) to (y, 3 - x), a quarter turn. The centre of the red pixel, (0.5,
    // 0.5), lands on (0.5, 2.5), which is pixel (0, 2).
    turned->draw(*source, {.matrix = {0, -1, 1, 0, 0, 3}});
    EXPECT_EQ(turned->getPixel32(0, 2), 0xFFFF0000);
    EXPECT_EQ(turned->getPixel32(1, 0), 0xFF0000FF);

    const auto stretched = blank();
    // Scaled by 6 the picture is 18 by 12, and the clip leaves 4 rows. Smoothing must not mix the
    // last column, 17, with the clear pixels beside the source.
    stretched->draw(*source,
                    {.matrix = Matrix().scale(6, 6), .clip = Rectangle{0, 0, 20, 4}, .smoothing = true});
    EXPECT_EQ(inkBounds(*stretched), (Rectangle{0, 0, 18, 4}));
    EXPECT_EQ(stretched->getPixel32(17, 0), 0xFF0000FF) << "a smoothed edge must not fade";
}

TEST(BitmapData, BlendModesAndColourTransforms)
{
    // Each result is 0x804040 over 0x808080. Sums stop at 0xFF: "add" gives 0x80 + 0x80 = 0xFF and
    // 0x40 + 0x80 = 0xC0. "multiply" gives 0x80 * 0x80 / 0xFF = 0x40. The "shader" row expects the
    // same as normal painting.
    const struct {
        DrawOptions options;
        std::uint32_t expected;
    } cases[] = {
        {{.colorTransform = {.alphaMultiplier = 0.5}}, 0xFF806060},
        {{.colorTransform = {.redMultiplier = 0.5, .blueOffset = 500}}, 0xFF4040FF},
        {{.blendMode = "add"}, 0xFFFFC0C0},
        {{.blendMode = "multiply"}, 0xFF402020},
        {{.blendMode = "subtract"}, 0xFF004040},
        {{.blendMode = "invert"}, 0xFF7F7F7F},
        {{.blendMode = "erase"}, 0},
        {{.blendMode = "shader"}, 0xFF804040},
    };
    // The box sits at (50, 50), outside the 4 by 4 target, yet pixel (1, 1) is painted: draw
    // leaves out the object's own position.
    const auto box = addBox(*makeRef<Sprite>(), {50, 50, 2, 2}, 0x804040);
    for (const auto& row : cases) {
        const auto target = makeRef<BitmapData>(4, 4, true, 0xFF808080);
        target->draw(*box, row.options);
        EXPECT_THAT(target, HasPixel(1, 1, row.expected)) << row.options.blendMode.str();
        EXPECT_EQ(target->getPixel32(2, 2), 0xFF808080);
    }
}

TEST(BitmapData, ADegenerateObjectLosesOnlyItself)
{
    const auto disposed = blank();
    disposed->dispose();
    const auto root = makeRef<Sprite>();
    for (const double scale : {0.0, notANumber, infinity, 1e-200})
        addBox(*root, {0, 0, 5, 5})->setScaleX(scale);
    root->graphics().beginBitmapFill(disposed);
    root->graphics().drawRect({0, 0, 9, 9});
    root->graphics().drawCircle({notANumber, 0}, 5);
    // Added last, so it also shows that the broken siblings before it do not stop the painting.
    // From (10, 10) it covers the rest of the target, which is the whole of the expected ink.
    addBox(*root, {10, 10, 1e12, 1e12});

    const auto target = blank();
    target->draw(*disposed);
    target->draw(*root);
    // Nothing is read back from this one; painting onto a disposed bitmap just has to return
    // without throwing.
    disposed->draw(*root);
    EXPECT_EQ(inkBounds(*target), (Rectangle{10, 10, 10, 10}));
}

} // namespace
} // namespace dve::test
