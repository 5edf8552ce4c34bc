/*
 * Checks that a panel cut into nine slices stretches its middle and keeps its corners, in the GPU
 * form and in the display list's twin. The first fixture runs the same expectations on both forms,
 * while the second draws the twin and uses its pictures as the reference for the GPU. The last
 * test works on the sliced bitmap alone, without a scene.
 */
#include "BothForms.h"
#include "gpu2D/ResourceTextureManagerG2D.h"
#include "rendering2D/nineSlice/Scale9Bitmap.h"

namespace dve::test {
namespace {

using namespace testing;

// An image of 15 by 15 with a different colour for corners, sides and middle, so that a slice in
// the wrong place shows.
Ref<BitmapData> panel()
{
    return bitmapOf({"RGR", "BWB", "RGR"}, 5);
}

class NineSliceTest : public BothForms {
protected:
    void showPanel(const std::string& fields)
    {
        provideImage("panel.png", panel());
        show("Scale9SpriteRenderer", R"(<fileName>panel.png</fileName><smoothing>false</smoothing>
            <scale9Region><x>5</x><y>5</y><width>5</width><height>5</height></scale9Region>)" +
                                         fields);
    }
};

TEST_BOTH_FORMS(NineSliceTest);

TEST_P(NineSliceTest, SizeAndScaleStretchTheMiddleButNotTheCornersOrThePivot)
{
    showPanel(pointXml("size", 10, 20) + pointXml("scale", 2, 1) + pointXml("registrationPoint", -5, 0));
    // Size times scale gives 20 by 20, so the middle grows to 10 by 10 between borders of 5. The
    // pivot moves the picture by 5 and not by 10, as the scale leaves it alone.
    EXPECT_THAT(nextPicture(), Shows({".RGGR.", ".BWWB.", ".BWWB.", ".RGGR.", "......"}, 5));
    EXPECT_TRUE(renderer().pointOccupied({24, 19}));
    EXPECT_FALSE(renderer().pointOccupied({26, 19}));

    renderer().setSize(Point{7.5, 15});
    EXPECT_THAT(nextPicture(), Shows({".RGR.", ".BWB.", ".RGR.", "....."}, 5));
}

TEST_P(NineSliceTest, FollowsItsRegionAndItsFileAndGivesItsTexturesBack)
{
    showPanel(pointXml("size", 20, 15));
    set(entity, "@Renderer.scale9Region", toValue(Rectangle{0, 0, 5, 15}));
    // The region is now the left column at full height, so that column takes up the 5 extra
    // pixels.
    EXPECT_THAT(nextPicture(), Shows({"RRGR.", "BBWB.", "RRGR."}, 5));
    provideImage("panel.png", bitmapOf({"YBG", "YBG", "YBG"}, 5));
    EXPECT_THAT(nextPicture(), Shows({"YYBG."}, 5));
    set(entity, "@Renderer.fileName", "");
    EXPECT_THAT(nextPicture(), Shows({"....."}, 5));
    set(entity, "@Renderer.fileName", "panel.png");
    EXPECT_THAT(nextPicture(), Shows({"YYBG."}, 5));

    entity->destroy();
    EXPECT_EQ(ResourceTextureManagerG2D::viewCount(), 0U);
}

/// A panel of 100 by 30 with corners of 8 by 8, sliced from an image whose nine parts are 8 by 8 each, on a
/// stage with a black pixel around it. Its blue middle is stretched 10.5 times across and 1.75 times down.
class NineSliceSamplingTest : public OneRendererTest {
protected:
    NineSliceSamplingTest() : OneRendererTest(102, 32) {}

    Ref<BitmapData> draw(const std::string& type, bool smoothing)
    {
        if (entity)
            entity->destroy();
        provideImage("tiles.png", bitmapOf({"RGR", "GBG", "RGR"}, 8));
        show(type,
             fmt::format(R"(<fileName>tiles.png</fileName><smoothing>{}</smoothing>
                 <scale9Region><x>8</x><y>8</y><width>8</width><height>8</height></scale9Region>)",
                         smoothing) +
                 pointXml("size", 100, 30),
             pointXml("position", 1, 1));
        return nextPicture();
    }
};

TEST_F(NineSliceSamplingTest, TheGpuSamplesTheSlicesAsItsSmoothingSaysLikeTheDisplayList)
{
    // The GPU rounds a blend a little differently, by up to 4 in a channel.
    struct Sampling {
        bool smoothing;
        Rectangle pureMiddle;
        int tolerance;
    };
    // Without smoothing the blue is 100 - 16 = 84 wide and starts at 1 + 8 = 9. Smoothing blends
    // about half a source pixel at each edge, 5 pixels across and 1 down, which leaves 74 by 12.
    const Sampling table[] = {{false, {9, 9, 84, 14}, 0}, {true, {14, 10, 74, 12}, 4}};
    std::map<bool, Ref<BitmapData>> displayList;
    for (const auto& [smoothing, pureMiddle, tolerance] : table) {
        // Both reference pictures must exist before the next loop, which compares each GPU
        // renderer with one and, after the switch, with the other.
        displayList[smoothing] = draw("Scale9SpriteRenderer", smoothing);
        EXPECT_EQ(boundsOf(*displayList[smoothing], colors::blue), pureMiddle) << smoothing;
    }
    for (const auto& [smoothing, pureMiddle, tolerance] : table) {
        EXPECT_THAT(draw("Scale9SpriteRendererG2D", smoothing), LooksLike(displayList[smoothing], tolerance))
            << smoothing;
        set(entity, "@Renderer.smoothing", !smoothing);
        // The flag serves as the index, so the row without smoothing has to come first in the
        // table.
        EXPECT_THAT(nextPicture(), LooksLike(displayList[!smoothing], table[!smoothing].tolerance))
            << !smoothing << " once set";
    }
}

TEST(Scale9BitmapTest, KeepsItsBordersAndRefusesWhatDoesNotFit)
{
    const auto bitmap = makeRef<Scale9Bitmap>(panel());
    bitmap->setScale9Grid(Rectangle{5, 5, 5, 5});
    // 5 + 11 reaches past the image's width of 15, so this grid is refused and the one before
    // stays.
    bitmap->setScale9Grid(Rectangle{5, 5, 11, 5});
    bitmap->setSize(1, -1);
    // Two borders of 5 set the smallest size, and only the four corners are left.
    EXPECT_EQ(bitmap->contentBounds().size(), (Point{10, 10}));
    EXPECT_THAT(bitmap->bitmapData(), Shows({"RR", "RR"}, 5));

    bitmap->setSize(1e9, 20);
    EXPECT_FALSE(bitmap->bitmapData());
    bitmap->setSize(30, 20);
    bitmap->setBitmapData(bitmapOf({"R"}, 5));
    EXPECT_FALSE(bitmap->scale9Grid());
    // The grid does not fit an image of 5 by 5 and is dropped. The size of 30 by 20 is then kept
    // by plain scaling, 30 / 5 and 20 / 5.
    EXPECT_EQ((Point{bitmap->scaleX(), bitmap->scaleY()}), (Point{6, 4}));
}

} // namespace
} // namespace dve::test
