/*
 * Resizes and flips bitmaps, then judges the result by its size and pixels. The resize changes the
 * Bitmap it is given and returns that same object, while the BitmapData behind it keeps its size.
 * The flip is checked by drawing the object through its own matrix, so a mirrored picture that had
 * also moved would fail.
 */
#include "engine/util/ImageUtil.h"

#include "engine/DVUtil.h"
#include "support/Pixels.h"

namespace dve::test {
namespace {

TEST(ImageUtil, FitsABitmapIntoABoxKeepingItsAspect)
{
    // The smaller ratio decides: 10 by 49 in a box of 100 by 98 gives 10 and 2, hence 20 by 98. A
    // height of 2 * 0.08 = 0.16 is raised to one pixel. A box with a zero or infinite side, or two
    // huge ones, leaves the size alone.
    const struct {
        Point source, box, expected;
    } cases[] = {
        {{200, 100}, {80, 80}, {80, 40}},     {{10, 49}, {100, 98}, {20, 98}},
        {{1000, 2}, {80, 80}, {80, 1}},       {{200, 100}, {0, 50}, {200, 100}},
        {{20, 10}, {infinity, 50}, {20, 10}}, {{20, 10}, {1e9, 1e9}, {20, 10}},
    };
    for (const auto& row : cases) {
        const auto source =
            makeRef<BitmapData>(toInt32(row.source.x), toInt32(row.source.y), true, 0xFF336699);
        const auto bitmap = makeRef<Bitmap>(source);
        EXPECT_EQ(ImageUtil::resizeBitmap(bitmap, row.box.x, row.box.y), bitmap);
        const BitmapData& shown = *bitmap->bitmapData();
        EXPECT_EQ(shown.rect().size(), row.expected);
        EXPECT_THAT(bitmap->bitmapData(), HasPixel(shown.width() - 1, shown.height() - 1, 0xFF336699));
        EXPECT_EQ(bitmap->smoothing(), row.expected != row.source);
        EXPECT_EQ(source->rect().size(), row.source);
    }
    EXPECT_FALSE(ImageUtil::resizeBitmap(makeRef<Bitmap>())->bitmapData());
}

TEST(DVUtil, AFlippedObjectIsMirroredInItsPlace)
{
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {DVUtil::FLIP_HORIZONTAL, {".GR", ".YB"}},
        {DVUtil::FLIP_VERTICAL, {".BY", ".RG"}},
        {"sideways", {".RG", ".BY"}},
    };
    for (const auto& [mode, expected] : cases) {
        const auto bitmap = makeRef<Bitmap>(bitmapOf({"RG", "BY"}));
        // The bitmap covers x from 4 to 12, so the first block of four pixels stays empty: the dot
        // in each row.
        bitmap->setMatrix(Matrix().scale(4, 4).translate(4, 0));
        DVUtil::flipDisplayObject(*bitmap, mode);
        const auto picture = makeRef<BitmapData>(12, 8, false, 0);
        picture->draw(*bitmap, {bitmap->matrix()});
        EXPECT_THAT(picture, Shows(expected, 4)) << mode;
    }
}

} // namespace
} // namespace dve::test
