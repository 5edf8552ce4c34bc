/*
 * Tests how a sprite sheet pairs an image with a divider's frame list and hands out frames by
 * index and direction, from the cutting of pixels to the picture a renderer shows. The fixture
 * serves a 4x2 image and a list of two frames, one of them stored turned. Sheets that name the
 * same files share cut frames through a counted cache, which the tests watch by comparing bitmap
 * pointers. Others serve broken or ill-fitting files and check that the sheet has no frames and
 * how often the problem is reported.
 */
#include "engine/resource/ResourceManager.h"
#include "platform/display/ImageCodec.h"
#include "rendering2D/AnySceneTest.h"
#include "rendering2D/renderers/SpriteSheetRenderer.h"
#include "rendering2D/spritesheet/SpriteSheetComponent.h"
#include "rendering2D/spritesheet/dividers/TexturePackerSheetDivider.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"
#include "support/SceneRig.h"

namespace dve::test {
namespace {

using namespace testing;

class SpriteSheetTest : public EngineTest {
protected:
    SpriteSheetTest()
    {
        // Frame 0 is the W at the top right. Frame 1 is the left 3x2 block, RGB over YWR, which is
        // stored on its side.
        provideImage("atlas.png", bitmapOf({"RGBW", "YWRR"}));
        provideJson("atlas.json",
                    packedFrameList({packedFrame("dot.png", {3, 0, 1, 1}),
                                     packedFrame("bird.wing.png", {0, 0, 3, 2}, R"(,"rotated":true)")}));
    }

    static Ref<SpriteSheetComponent> newSheet(std::string_view fields = {})
    {
        const auto entity = build("<entity>" + sheetXml("SpriteSheetComponent", fields) + "</entity>");
        return &componentOf<SpriteSheetComponent>(entity, "SpriteSheet");
    }

    static Ref<TexturePackerSheetDivider> dividerOf(const std::string& file)
    {
        const auto divider = makeRef<TexturePackerSheetDivider>();
        divider->setResource(DVE::resourceManager().load<JSONResource>(file));
        return divider;
    }
};

TEST_F(SpriteSheetTest, CutsFramesUprightAndMeasuresThem)
{
    const auto sheet = newSheet();
    // Upright, the stored right column B, R becomes the top row, so the 3x2 block comes out 2 wide
    // and 3 high.
    EXPECT_THAT(Ref(sheet->getFrame(1)), Shows({"BR", "GW", "RY"}));
    EXPECT_EQ(sheet->bounds(), (Rectangle{-1, -2, 3, 5}));
    EXPECT_EQ(sheet->center(), (Point{0.5, 0.5}));
    // An index outside the list gives the first frame; 2 is not clamped to the last one.
    for (const int outOfRange : {-1, 2})
        EXPECT_EQ(sheet->getFrame(outOfRange), sheet->getFrame(0));

    sheet->setFrameCount(0);
    EXPECT_EQ(sheet->frameCount(), 0);
    EXPECT_EQ(newSheet()->frameCount(), 2) << "A cap reaches no other sheet.";
}

TEST_F(SpriteSheetTest, ChoosesTheNearestDirection)
{
    std::vector<Ref<BitmapData>> bitmaps;
    for (int index = 0; index < 12; ++index)
        bitmaps.push_back(makeRef<BitmapData>(1, 1));
    const auto sheet = newSheet("<directionsPerFrame>4</directionsPerFrame>");
    sheet->initializeFromBitmapDataArray(bitmaps);
    sheet->setModifiers({});

    // Twelve bitmaps at four directions make three frames, stored one direction after another: raw
    // index = frame + 3 * direction. For frame 1, 100 is nearest to 90, direction 1, which gives 1
    // + 3 = 4; -90 is 270, direction 3, which gives 10. 45 lies halfway and goes to the lower
    // direction. Whole turns are dropped, so the last angle counts as 180.
    const std::pair<double, int> cases[] = {{100, 4}, {350, 1}, {-90, 10}, {45, 1}, {360e12 + 180, 7}};
    for (const auto& [direction, rawIndex] : cases)
        EXPECT_EQ(sheet->getFrame(1, direction), bitmaps[rawIndex].get()) << direction;
    // With directions, an index past the last frame, here 2, gives null and not the first frame,
    // as does an angle that is not finite.
    EXPECT_EQ(sheet->getFrame(3, 0), nullptr);
    EXPECT_EQ(sheet->getFrame(1, infinity), nullptr);

    // Zero directions count as one, so each bitmap is a frame of its own.
    sheet->directionsPerFrame = 0;
    EXPECT_EQ(sheet->frameCount(), 12);
}

TEST_F(SpriteSheetTest, SheetsOfOneFileShareTheirFramesUntilTheLastIsGone)
{
    const auto first = newSheet();
    const auto second = newSheet();
    const Ref<BitmapData> shared = first->getFrame(0);
    // A new divider object for the same list file leads back to the same cached frames, so sharing
    // does not depend on which divider object a sheet holds.
    second->setDivider(dividerOf("atlas.json"));
    EXPECT_EQ(second->getFrame(0), shared.get());
    EXPECT_EQ(second->getCachedFrames()->referenceCount, 2);
    EXPECT_NE(newSheet("<cached>false</cached>")->getFrame(0), shared.get());

    first->owner()->destroy();
    second->setModifiers({});
    EXPECT_EQ(second->divider()->frameCount(), 2) << "The cache's divider outlives the first sheet.";
    EXPECT_EQ(shared->width(), 1);
    second->owner()->destroy();
    // The Ref still holds the bitmap object, yet with the last sheet gone its pixels are released
    // and its width reads 0.
    EXPECT_EQ(shared->width(), 0);
}

TEST_F(SpriteSheetTest, SheetsWithoutAFileShareNothing)
{
    // Both sheets use one list but have different images set directly. Were the list alone enough
    // to share frames, the second sheet would show the first one's R.
    for (const char* letters : {"...R", "...G"}) {
        const auto sheet = addComponent<SpriteSheetComponent>(newEntity(), "SpriteSheet");
        sheet->setImageData(bitmapOf({letters, "...."}));
        sheet->setDivider(dividerOf("atlas.json"));
        EXPECT_THAT(Ref(sheet->getFrame(0)), Shows({letters + 3}));
    }
}

TEST_F(SpriteSheetTest, BuildsWhenItsFilesArriveUnlessItWasRemoved)
{
    assets.serve("late.png", encodePng(*bitmapOf({"RG"})));
    assets.serve("late.json", packedFrameList({packedFrame("a", {1, 0, 1, 1})}));
    std::vector<Ref<SpriteSheetComponent>> sheets;
    for (const char* file : {"late.png", "late.png", "late.png", ""}) {
        sheets.push_back(addComponent<SpriteSheetComponent>(newEntity(), "SpriteSheet"));
        sheets.back()->setImageFilename(file);
        sheets.back()->setDivider(dividerOf("late.json"));
    }
    // Nothing has arrived before the ticks, so there are no frames yet. The first sheet is
    // destroyed while it waits and must not take the image when it comes.
    EXPECT_EQ(sheets[0]->getFrame(0), nullptr);
    sheets[0]->owner()->destroy();
    ticks(5);

    EXPECT_EQ(sheets[0]->image(), nullptr);
    EXPECT_THAT(Ref(sheets[1]->getFrame(0)), Shows({"G"}));
    EXPECT_EQ(sheets[2]->getFrame(0), sheets[1]->getFrame(0));
    EXPECT_TRUE(sheets[3]->failed());
    EXPECT_THAT(takeProblems(), Contains(HasSubstr("Failed to load '(unknown)'")));
}

TEST_F(SpriteSheetTest, TheDividerFindsFramesByTheirNamesUpToTheFirstFullStop)
{
    const auto divider = dividerOf("atlas.json");
    // Stored names and the name asked for are both cut at the first full stop: bird.gif and
    // bird.wing.png meet at bird.
    EXPECT_EQ(divider->getFrameIndexByName("bird.gif"), 1);
    EXPECT_EQ(divider->getFrameByName("dot"), (Rectangle{3, 0, 1, 1}));
    EXPECT_EQ(divider->getFrameByName("yeti"), std::nullopt);
    EXPECT_THROW(divider->getFrameByName(""), Error);
    EXPECT_EQ(divider->getFrameNameByIndex(1), "bird");
    EXPECT_EQ(divider->getFrameNameByIndex(1, true), "bird.wing.png");
    // A negative index is raised to 0, which gives the area of dot. One past the end gives a 1x1
    // area at the origin that belongs to no frame in the list.
    EXPECT_EQ(divider->getFrameArea(-3), (Rectangle{3, 0, 1, 1}));
    EXPECT_EQ(divider->getFrameArea(2), (Rectangle{0, 0, 1, 1}));
    EXPECT_TRUE(divider->getFrameNameByIndex(2).isNull());
}

TEST_F(SpriteSheetTest, AMalformedFrameListGivesOneErrorAndNoFrames)
{
    const std::string good = packedFrame("a", {0, 0, 1, 1});
    // In turn: a text that is no object, frames keyed by name instead of listed, an entry that is
    // a number, an entry without an area, and a negative width, x and y. A valid first entry does
    // not save the list.
    for (const std::string& json :
         {std::string("[]"), R"({"frames":{"a":)" + good + "}}", packedFrameList({good, "7"}),
          packedFrameList({good, R"({"filename":"b"})"}), packedFrameList({packedFrame("a", {0, 0, -1, 1})}),
          packedFrameList({packedFrame("a", {-1, 0, 1, 1})}),
          packedFrameList({packedFrame("a", {0, -1, 1, 1})})}) {
        provideJson("atlas.json", json);
        // Two sheets on one bad list must log the problem once, not once per sheet.
        for (int count = 0; count < 2; ++count)
            EXPECT_EQ(newSheet()->getFrame(0), nullptr) << json;
        expectProblems("'atlas.json' is not a frame list.");
    }
    EXPECT_THAT(takeReports(), testing::Contains(testing::HasSubstr("atlas.json")));
}

TEST_F(SpriteSheetTest, TheDisplayListRendererFollowsIndexDirectionAndNewContent)
{
    // Two pictures at two directions make a single frame, with dot facing 0 and the bird facing
    // 180.
    const auto entity =
        build(R"(<entity><component type="SimpleSpatialComponent" name="Spatial"/>
        <component type="SpriteSheetRenderer" name="Renderer"><sizeProperty>@Spatial.size</sizeProperty>
            <spriteSheetProperty>@SpriteSheet</spriteSheetProperty>
            <directionReference>@Spatial.rotation</directionReference></component>)" +
              sheetXml("SpriteSheetComponent", "<directionsPerFrame>2</directionsPerFrame>") + "</entity>");
    auto& renderer = componentOf<SpriteSheetRenderer>(entity, "Renderer");
    EXPECT_THAT(Ref(renderer.bitmapData()), Shows({"W"}));
    provideImage("atlas.png", bitmapOf({"GGGB", "GGGG"}));
    EXPECT_THAT(Ref(renderer.bitmapData()), Shows({"B"}));

    set(entity, "@Spatial.rotation", 170);
    // 170 is nearer to 180 than to 0, so the bird is shown, and its upright size of 2 by 3 is
    // written through sizeProperty to the spatial component.
    frame();
    EXPECT_EQ(get(entity, "@Spatial.size").asPoint(), (Point{2, 3}));
    EXPECT_EQ(renderer.sceneBounds(), (Rectangle{0, 0, 2, 3}));
}

using FrameListTest = EitherTreeTest;
TEST_BOTH_FORMS(FrameListTest);

TEST_P(FrameListTest, APictureThatDoesNotHoldItsFramesIsNamedOnceWithItsListAndGivesNoFrames)
{
    const std::string inside = packedFrame("inside.png", {0, 0, 4, 2});
    // As it is stored, turned, it lies inside; upright it would not.
    const std::string turned = packedFrame("turned.png", {1, 0, 3, 2}, R"(,"rotated":true)");
    const Ref<BitmapData> fourByTwo = bitmapOf({"RGBW", "YWRR"});
    // The needed size is the furthest right edge by the furthest bottom edge of the frames as
    // stored. With {3, 0, 2, 1} that is 3 + 2 = 5 by 2; with {0, 1, 1, 2} it is 4 by 1 + 2 = 3. An
    // empty reason marks the case that must load.
    const std::tuple<std::vector<std::string>, Ref<BitmapData>, std::string_view> cases[] = {
        {{inside, turned}, fourByTwo, ""},
        {{inside, packedFrame("right.png", {3, 0, 2, 1})},
         fourByTwo,
         "It is 4x2 pixels, too small for the frames that {} names, which need 5x2."},
        {{inside, packedFrame("below.png", {0, 1, 1, 2})},
         fourByTwo,
         "It is 4x2 pixels, too small for the frames that {} names, which need 4x3."},
        {{inside, turned},
         bitmapOf({"R"}),
         "It is 1x1 pixels, too small for the frames that {} names, which need 4x2."},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [frames, picture, why] = cases[index];
        const std::string image = fmt::format("atlas{}.png", index),
                          list = fmt::format("atlas{}.json", index);
        provideImage(image, picture);
        provideJson(list, packedFrameList(frames));
        const auto entity = spawnSheet("SpriteSheetComponent", fmt::format(R"(<image filename="{}"/>
            <divider type="TexturePackerSheetDivider"><resource filename="{}"/></divider>)",
                                                                           image, list));
        settledPicture();
        // The extra ticks leave time for a repeated report, which the exact match below would
        // catch.
        ticks(5);
        auto& sheet = componentOf<SpriteSheetComponent>(entity, "SpriteSheet");
        EXPECT_EQ(sheet.frameCount(), why.empty() ? 2 : 0) << image;
        if (why.empty())
            EXPECT_THAT(takeReports(), IsEmpty());
        else
            EXPECT_THAT(takeReports(), ElementsAre(fmt::format("The file {} cannot be used: {}", image,
                                                               fmt::format(fmt::runtime(why), list))));
        entity->destroy();
    }
}

TEST_P(FrameListTest, FramesThatShareANameAreLoggedOnceAndDrawnByTheirIndex)
{
    // Each letter is a block of 4x4 pixels, so the frames begin at x = 0, 4 and 8. All three names
    // are cut to pick.
    provideImage("atlas.png", bitmapOf({"RGB"}, 4));
    provideJson("atlas.json", packedFrameList({packedFrame("pick.one.png", {0, 0, 4, 4}),
                                               packedFrame("pick.two.png", {4, 0, 4, 4}),
                                               packedFrame("pick", {8, 0, 4, 4})}));
    for (const auto& [index, shown] : {std::pair{0, "R"}, {1, "G"}, {2, "B"}}) {
        const auto entity = spawnSheet("SpriteSheetComponent", pointXml("center", 0, 0) + R"(
            <image filename="atlas.png"/><divider type="TexturePackerSheetDivider">
            <resource filename="atlas.json"/></divider>)");
        set(entity, "@Renderer.spriteIndex", index);
        EXPECT_THAT(settledPicture(), Shows({shown}, 4, {20, 20})) << index;
        auto* list = dynamic_cast<TexturePackerSheetDivider*>(
            componentOf<SpriteSheetComponent>(entity, "SpriteSheet").divider());
        EXPECT_EQ(list->getFrameIndexByName("pick.two.png"), 0) << "A lookup by name finds the first.";
        entity->destroy();
    }
    // Three sheets read the list one after another, yet each clash is logged once. Both messages
    // name the first frame, the one that a lookup finds.
    expectProblems("The frames pick.one.png and pick.two.png of atlas.json are both named pick, so a lookup "
                   "by that name finds only the first.",
                   "The frames pick.one.png and pick of atlas.json");
}

} // namespace
} // namespace dve::test
