/*
 * Checks the two ways a sprite sheet gets its frames: a divider cutting one image into cells, and
 * a list of separate images. The divider cases compare the cell shown and the frame count, first
 * through a whole scene and then on bare objects. The image cases follow a sheet through loading,
 * replacement, failure and destruction.
 */
#include "engine/resource/ResourceManager.h"
#include "platform/display/ImageCodec.h"
#include "rendering2D/AnySceneTest.h"
#include "rendering2D/spritesheet/MultiImageSpriteSheetComponent.h"
#include "rendering2D/spritesheet/SpriteSheetComponent.h"
#include "rendering2D/spritesheet/dividers/CellCountDivider.h"
#include "rendering2D/spritesheet/dividers/FixedSizeDivider.h"

namespace dve::test {
namespace {

using namespace testing;

using GridDividerTest = EitherTreeTest;
TEST_BOTH_FORMS(GridDividerTest);

TEST_P(GridDividerTest, CutsCellsRowByRow)
{
    provideImage("grid.png", bitmapOf({"RGBKK", "YWRKK", "BBGKK"}, 4));
    // The image is 20 by 12 pixels, in cells of 4. Frames count along each row first, so with five
    // columns index 6 is column 1 of row 1, the white cell. Frames of 8 by 4 fit twice across and
    // three times down, giving 6. With a spacing of 4 the steps are 8 pixels, which puts index 6
    // at (8, 8), a green cell. Impossible counts and sizes yield no frames and an empty picture.
    const struct {
        std::string type, fields;
        int frameCount, index;
        std::vector<std::string> shown;
    } cases[] = {
        {"CellCount", "<xCount>5</xCount><yCount>3</yCount>", 15, 6, {"W.", ".."}},
        {"CellCount", "<xCount>2</xCount>", 2, 0, {"RG", "YW"}},
        {"FixedSize", "<width>8</width><height>4</height>", 6, 2, {"YW", ".."}},
        {"FixedSize",
         "<width>4</width><height>4</height><horizontalSpacing>4</horizontalSpacing>"
         "<verticalSpacing>4</verticalSpacing>",
         15,
         6,
         {"G.", ".."}},
        {"CellCount", "<xCount>-2</xCount><yCount>-2</yCount>", 0, 0, {"..", ".."}},
        {"CellCount", "<xCount>100000</xCount><yCount>100000</yCount>", 0, 0, {"..", ".."}},
        {"FixedSize", "<width>0</width><height>4</height>", 0, 0, {"..", ".."}},
    };
    for (const auto& [type, fields, frameCount, index, shown] : cases) {
        const auto entity =
            spawnSheet("SpriteSheetComponent",
                       fmt::format(R"({}<image filename="grid.png"/><divider type="{}Divider">{}</divider>)",
                                   pointXml("center", 0, 0), type, fields));
        set(entity, "@Renderer.spriteIndex", index);
        EXPECT_THAT(settledPicture(), Shows(shown, 4, {20, 20})) << fields;
        EXPECT_EQ(get(entity, "@SpriteSheet.frameCount").toInt32(), frameCount) << fields;
        entity->destroy();
    }
}

using GridOwnerTest = EngineTest;

TEST_F(GridOwnerTest, ADividerServesOneSheetAndCopiesOnlyItsSettings)
{
    const auto divider = makeRef<CellCountDivider>();
    divider->xCount = 4;
    divider->yCount = 2;
    const auto sheet = makeRef<SpriteSheetComponent>();
    sheet->setImageData(makeRef<BitmapData>(130, 70));
    divider->setOwningSheet(sheet.get());
    // Cell sizes are cut to whole pixels: 130 / 4 gives 32 and 70 / 2 gives 35. Frame 5 is column
    // 1 of row 1.
    EXPECT_EQ(divider->getFrameArea(5), (Rectangle{32, 35, 32, 35}));

    const auto clone = divider->clone();
    // The clone knows its counts, 4 * 2 = 8, but has no sheet, and an area cannot be worked out
    // without the image's size.
    EXPECT_EQ(clone->frameCount(), 8);
    EXPECT_THAT([&] { clone->getFrameArea(0); }, ThrowsMessage<Error>(HasSubstr("OwningSheet must be set")));
    EXPECT_EQ(divider->copy(makeRef<FixedSizeDivider>().get()), nullptr);
    divider->setOwningSheet(makeRef<SpriteSheetComponent>().get());
    expectProblems("Already assigned to a sheet");
}

using MultiImageSheetTest = AnySceneTest;

TEST_F(MultiImageSheetTest, ShowsItsImagesOnceAllHaveArrived)
{
    startScene("DisplayObjectScene");
    const auto first = provideImage("a.png", bitmapOf({"RR", "RR"}, 4));
    assets.serve("b.png", encodePng(*bitmapOf({"GBY"}, 4)));
    const auto entity = SceneRig::spawn(
        "SpriteSheetRenderer", R"(<spriteSheet componentName="Sheet"/><spriteIndex>1</spriteIndex>)",
        pointXml("position", 4, 4), R"(<component type="MultiImageSpriteSheetComponent" name="Sheet">
            <images><_ filename="a.png"/><_ filename="b.png"/></images></component>)");
    const Ref sheet = &componentOf<MultiImageSpriteSheetComponent>(entity, "Sheet");
    // The first image is there at once and the second still has to load. Until both have arrived
    // the sheet gives out no frame, not even the finished one.
    EXPECT_TRUE(sheet->loading());
    EXPECT_EQ(sheet->getFrame(0), nullptr);

    EXPECT_THAT(settledPicture(), Shows({"GBY", "..."}, 4));
    EXPECT_EQ(sheet->bounds(), (Rectangle{-4, 0, 16, 8}));
    provideImage("b.png", bitmapOf({"W"}, 4));
    EXPECT_THAT(settledPicture(), Shows({"W.."}, 4));

    entity->destroy();
    // The bitmaps belong to the image resources, so destroying the sheet must leave them usable. A
    // later change of a file must not bring the sheet's frames back.
    EXPECT_EQ(first->bitmapData()->width(), 8);
    provideImage("b.png", bitmapOf({"B"}));
    EXPECT_EQ(sheet->getFrame(0), nullptr);
}

TEST_F(MultiImageSheetTest, ReportsAFailedImageAndTakesPlainBitmaps)
{
    const auto sheet = makeRef<MultiImageSpriteSheetComponent>();
    // Destroyed while its image is still loading, so the failure that follows must not reach it.
    const auto destroyed = makeRef<MultiImageSpriteSheetComponent>();
    for (const auto& each : {sheet, destroyed})
        each->setImages({DVE::resourceManager().load<ImageResource>("none.png"), nullptr});
    destroyed->destroy();
    ticks(3);
    EXPECT_TRUE(sheet->failed() && !sheet->loading() && !sheet->isLoaded());
    // The image says itself what is wrong with its file, once.
    expectProblems("Resource none.png failed to load with error: Cannot read ");
    takeReports();

    const auto bitmap = bitmapOf({"R"});
    sheet->initializeFromBitmapDataArray({bitmap});
    // The frame is the very bitmap passed in, not a copy, and it replaces the failed images.
    EXPECT_EQ(sheet->getFrame(0), bitmap.get());
    sheet->setCached(true);
    expectProblems("Caching is not supported");
}

} // namespace
} // namespace dve::test
