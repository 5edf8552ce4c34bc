#include "BothForms.h"
#include "gpu2D/ResourceTextureManagerG2D.h"
#include "rendering2D/nineSlice/Scale9Bitmap.h"

namespace dve::test {
namespace {

using namespace testing;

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

TEST(Scale9BitmapTest, KeepsItsBordersAndRefusesWhatDoesNotFit)
{
    const auto bitmap = makeRef<Scale9Bitmap>(panel());
    bitmap->setScale9Grid(Rectangle{5, 5, 5, 5});
    bitmap->setScale9Grid(Rectangle{5, 5, 11, 5});
    bitmap->setSize(1, -1);
    EXPECT_EQ(bitmap->contentBounds().size(), (Point{10, 10}));
    EXPECT_THAT(bitmap->bitmapData(), Shows({"RR", "RR"}, 5));

    bitmap->setSize(1e9, 20);
    EXPECT_FALSE(bitmap->bitmapData());
    bitmap->setSize(30, 20);
    bitmap->setBitmapData(bitmapOf({"R"}, 5));
    EXPECT_FALSE(bitmap->scale9Grid());
    EXPECT_EQ((Point{bitmap->scaleX(), bitmap->scaleY()}), (Point{6, 4}));
}

} // namespace
} // namespace dve::test
