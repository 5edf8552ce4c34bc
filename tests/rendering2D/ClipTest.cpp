/*
 * Checks how vector clips become pictures: decoding and stepping nested clips, measuring them,
 * drawing them through a renderer and cutting them into sprite sheet frames. Most cases draw on
 * one small clip file served as a.vclip, whose coloured squares can be compared cell by cell. The
 * parameterised cases run for each form of the display tree, and gpu tells which is running.
 * Loading takes time, so results are read after ticks or settledPicture.
 */
#include "engine/resource/ResourceManager.h"
#include "engine/util/ClipUtil.h"
#include "gpu2D/ResourceTextureManagerG2D.h"
#include "gpu2D/clips/ClipSpriteSheetComponentG2D.h"
#include "platform/display/clip/ClipCodec.h"
#include "rendering2D/AnySceneTest.h"
#include "rendering2D/clips/ClipSpriteRenderer.h"
#include "triggers/RulesComponent.h"
#include "triggers/actions/media/ChangeImageAction.h"

namespace dve::test {
namespace {

using namespace testing;

/// The root, "Walk", shows a square of 10 around its origin, then a blue one 10 to the right, then nothing.
std::string clipFile(std::string_view color = "#FF0000")
{
    // Box alone takes the given colour. Aside's square runs from 5 to 15 on both axes, and Walk
    // places it at y -10, which brings it level with Box, from -5 to 5.
    return fmt::format(R"(<vclip version="1" root="Walk">
        <shape name="Box"><rect x="-5" y="-5" width="10" height="10" fill="{}"/></shape>
        <shape name="Aside"><rect x="5" y="5" width="10" height="10" fill="#0000FF"/></shape>
        <clip name="Walk"><frame><place symbol="Box"/></frame><frame><place symbol="Aside" y="-10"/></frame><frame/></clip>
        <clip name="Shaded">
            <shadow color="#00FF00" x="-5"/><shadow color="#FFFFFF" y="-5"/><frame><place symbol="Box"/></frame>
        </clip>
        <clip name="Two"><frame><place symbol="Walk"/></frame><frame><place symbol="Walk"/></frame></clip>
        <clip name="Nest"><frame><place symbol="Two"/></frame></clip>
        </vclip>)",
                       color);
}

Ref<ClipResource> requestClip(const std::string& name = "a.vclip")
{
    return DVE::resourceManager().load<ClipResource>(name);
}

// Initializes the loaded resource again, in place, with a yellow Box. Whatever already shows it
// has to notice the change by itself.
void recolorClip()
{
    requestClip()->initialize(decodeClip(toBytes(clipFile("#FFFF00"))));
}

using ClipResourceTest = EngineTest;

// Nested clips follow the frame number given, each wrapped by its own length. At frame 5, Two with
// two frames stands at (5 - 1) % 2 + 1 = 1, and Walk with three at (5 - 1) % 3 + 1 = 2.
TEST_F(ClipResourceTest, GivesSymbolsAndStepsNestedClips)
{
    assets.serve("a.vclip", clipFile());
    const auto file = requestClip();
    EXPECT_THAT([&] { file->getExportedAsset("Nest"); }, ThrowsMessage<Error>(StrEq("not initialized")));
    ticks(3);
    EXPECT_EQ(file->getExportedAsset("Nothing"), nullptr);

    const auto nest = file->getExportedAsset("Nest").as<Clip>();
    // Counts the longest clip below the one passed in, here Walk with 3. The root has three frames
    // itself but contains just a shape, so the next line gets its starting value 1 back.
    EXPECT_EQ(file->findMaxFrames(nest.get(), 1), 3);
    EXPECT_EQ(file->findMaxFrames(file->clip().get(), 1), 1);
    auto& two = dynamic_cast<Clip&>(*nest->getChildAt(0));
    auto& three = dynamic_cast<Clip&>(*two.getChildAt(0));
    for (const auto [frame, ofTwo, ofThree] : {std::array{2, 2, 2}, {5, 1, 2}, {6, 2, 3}}) {
        file->advanceChildClips(nest.get(), frame);
        EXPECT_EQ(std::pair(two.currentFrame(), three.currentFrame()), std::pair(ofTwo, ofThree)) << frame;
    }
    ClipUtil::stopClips(nest.get());
    EXPECT_EQ(three.currentFrame(), 1);
}

TEST_F(ClipResourceTest, UtilitiesMeasureInWholePixelsAndMoveAnOrigin)
{
    const auto root = decodeClip(toBytes(clipFile()));
    const auto parent = makeRef<Sprite>();
    parent->addChild(root);
    root->setMatrix({.a = 1.05, .tx = 20, .ty = 30});
    // Scaled by 1.05 and moved by 20, the box spans 14.75 to 25.25. The left edge goes down to 14
    // and the width of 10.5 up to 11.
    EXPECT_EQ(ClipUtil::getRealBounds(*root), (Rectangle{14, 25, 11, 10}));
    EXPECT_EQ(ClipUtil::getRealBounds(*makeRef<Sprite>()), (Rectangle{0, 0, 1, 1}));
    EXPECT_EQ(ClipUtil::getRegistrationPoint(root.get()), (Point{-5.25, -5}));
    EXPECT_THROW(ClipUtil::getRegistrationPoint(nullptr), Error);

    root->setMatrix({});
    // The new origin counts from the picture's top left corner: -5 + 7 = 2 and -5 + 8 = 3. The
    // contents shift back by as much, so the bounds in the parent stay put.
    ClipUtil::setRegistrationPoint(root.get(), 7, 8);
    EXPECT_EQ((Point{root->x(), root->y()}), (Point{2, 3}));
    EXPECT_EQ(root->getBounds(parent.get()), (Rectangle{-5, -5, 10, 10}));
}

class ClipTest : public EitherTreeTest {
protected:
    ClipTest() { assets.serve("a.vclip", clipFile()); }

    static Ref<ClipSpriteRenderer> newRenderer(const std::string& fields = "<fileName>a.vclip</fileName>")
    {
        const auto entity =
            SceneRig::spawn("ClipSpriteRenderer" + GetParam(), fields, pointXml("position", 20, 20));
        return &componentOf<ClipSpriteRenderer>(entity, "Renderer");
    }

    static Ref<ClipSpriteSheetComponent> newClipSheet(const std::string& fields = {})
    {
        const auto entity = spawnSheet("ClipSpriteSheetComponent", R"(<vclip filename="a.vclip"/>)" + fields);
        return &componentOf<ClipSpriteSheetComponent>(entity, "SpriteSheet");
    }

    /// The 20 by 20 pixels around the entities' position, in cells of 5.
    static auto ShowsAround(std::vector<std::string> rows) { return Shows(std::move(rows), 5, {10, 10}); }
    static auto ShowsBox(char color)
    {
        const std::string row{'.', color, color, '.'};
        return ShowsAround({"....", row, row, "...."});
    }
};

TEST_BOTH_FORMS(ClipTest);

TEST_P(ClipTest, RendererPutsTheClipsOriginAtItsPosition)
{
    const auto symbol = [](std::string_view name) {
        return fmt::format("<containingObjectName>{}</containingObjectName>", name);
    };
    // In Shaded the shadows apply in turn: green falls 5 to the left of the red box, then white
    // falls 5 above both, hence three white cells in the top row. A registration point in the
    // fields replaces the clip's origin and counts from the picture's corner, so (10, 10) puts the
    // box up and left of the position.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {"....", ".RR.", ".RR.", "...."}},
        {symbol("Aside"), {"....", "....", "....", "...B"}},
        {symbol("Shaded"), {"WWW.", "GRR.", "GRR.", "...."}},
        {symbol("Missing"), {"....", "....", "....", "...."}},
        {pointXml("registrationPoint", 10, 10), {"RR..", "RR..", "....", "...."}},
        {pointXml("scale", 2, 1), {"....", "RRRR", "RRRR", "...."}},
        {pointXml("size", 10, 20), {".RR.", ".RR.", ".RR.", ".RR."}},
    };
    for (const auto& [fields, rows] : cases) {
        const auto renderer = newRenderer(fields + "<fileName>a.vclip</fileName>");
        EXPECT_THAT(settledPicture(), ShowsAround(rows)) << fields;
        renderer->owner()->destroy();
    }
}

TEST_P(ClipTest, RendererFollowsItsSizeAndItsFile)
{
    const auto renderer = newRenderer(R"(<vclipResource filename="a.vclip"/>)");
    const auto twin = newRenderer();
    EXPECT_THAT(settledPicture(), ShowsBox('R'));
    EXPECT_EQ(ResourceTextureManagerG2D::textureCount(), gpu ? 1U : 0U);
    twin->owner()->destroy();
    EXPECT_TRUE(renderer->pointOccupied({16, 16}));
    EXPECT_FALSE(renderer->pointOccupied({14, 16}));

    // A scale that is negative, far too large or not a number shows nothing, and the renderer must
    // recover once a usable one follows.
    for (const double impossible : {-1.0, 1e6, std::nan("")}) {
        renderer->setScale({impossible, 1});
        EXPECT_THAT(settledPicture(), ShowsBox('.')) << impossible;
    }
    renderer->setScale({2, 2});
    EXPECT_THAT(settledPicture(), HasPixel(11, 11, colors::red));
    renderer->setScale({1, 1});
    EXPECT_THAT(settledPicture(), ShowsBox('R'));
    EXPECT_EQ(ResourceTextureManagerG2D::viewCount(), gpu ? 1U : 0U);

    recolorClip();
    EXPECT_THAT(settledPicture(), ShowsBox('Y'));
    renderer->setFileName("");
    EXPECT_TRUE(renderer->failed());
    EXPECT_THAT(settledPicture(), ShowsBox(gpu ? 'Y' : '.'));
}

// No tick passes between the new symbol and the removal, so the first renderer still has Walk's
// picture while its settings already say Aside at (1, 2). Were that picture shared under those
// settings, the second renderer would show red from 15 to 25 across. The real Aside covers 25 to
// 35 across and 30 to 50 down, which includes (30, 35).
TEST_P(ClipTest, ASymbolThatIsNamedButNotShownYetTakesNoOthersPicture)
{
    const auto renderer = newRenderer();
    ticks(3);
    renderer->setContainingObjectName("Aside");
    renderer->setScale({1, 2});
    renderer->owner()->destroy();

    newRenderer(pointXml("scale", 1, 2) +
                "<containingObjectName>Aside</containingObjectName><fileName>a.vclip</fileName>");
    EXPECT_THAT(settledPicture(), HasPixel(30, 35, colors::blue));
}

TEST_P(ClipTest, ARuleChangesTheFileAndTheSymbol)
{
    assets.serve("b.vclip", clipFile());
    const auto renderer = newRenderer();
    ticks(3);
    const auto action = makeRef<ChangeImageAction>();
    action->setOwner(addComponent<RulesComponent>(renderer->owner(), "Rule").get());
    action->rendererComponentRef = makeRef<PropertyReference>("@Renderer");
    action->resourceFileName = "b.vclip";
    action->embeddedAssetName = "Aside";
    action->execute();
    // Around its own origin Aside would cover 25 to 35. The pivot (5, 5) taken from Walk centres
    // it on the position instead.
    EXPECT_THAT(settledPicture(), ShowsBox('B')) << "The pivot of the first picture stays.";
}

TEST_P(ClipTest, RendererGetsOverAFailureAndIgnoresLoadsAfterItsRemoval)
{
    assets.serve(
        "bad.vclip",
        R"(<vclip version="1" root="A"><clip name="A"><frame><place symbol="A"/></frame></clip></vclip>)");
    const auto renderer = newRenderer("<fileName>bad.vclip</fileName>");
    ticks(3);
    EXPECT_TRUE(renderer->failed());
    expectProblems(
        fmt::format("line 6, an entity without a name: the file bad.vclip cannot be loaded: Cannot "
                    "decode {}: Malformed clip: 'A' contains itself.",
                    (assets.path / "bad.vclip").string()));

    const auto removed = newRenderer();
    removed->owner()->destroy();
    renderer->setFileName("a.vclip");
    EXPECT_THAT(settledPicture(), ShowsBox('R'));
    EXPECT_FALSE(renderer->failed());
    EXPECT_FALSE(removed->loaded());

    // Symbols are looked up through the code domain; without one, the renderer reports a problem
    // instead of throwing.
    requestClip()->setCodeDomain(nullptr);
    renderer->setContainingObjectName("Aside");
    renderer->setVclipResource(requestClip());
    expectProblems("missing domain information");
}

TEST_P(ClipTest, SheetKeepsTheOriginInPlaceFromFrameToFrame)
{
    const auto sheet = newClipSheet("<clipName>Missing</clipName>");
    // No clip is called Missing, so the sheet falls back to the root, Walk. Index 7 lies past its
    // three frames and gives the first, not 7 % 3 = 1.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"....", "...B", "...B", "...."}},
        {7, {"....", ".RR.", ".RR.", "...."}},
        {2, {"....", "....", "....", "...."}},
    };
    for (const auto& [index, rows] : cases) {
        set(sheet->owner(), "@Renderer.spriteIndex", index);
        EXPECT_THAT(settledPicture(), ShowsAround(rows)) << index;
    }
    EXPECT_EQ(sheet->bounds(), (Rectangle{-5, -5, 20, 10}));

    // With three directions to a frame, 120 degrees selects the second picture, the blue one. Its
    // left edge lies 5 to the right of the origin and its top 5 above, so at scale (0.1, 2) the
    // centre becomes (-0.5, 10). The requested 0.05 is raised to 0.1.
    sheet->directionsPerFrame = 3;
    sheet->setScale({0.05, 2});
    EXPECT_EQ(sheet->scale(), (Point{0.1, 2}));
    static_cast<SpriteContainerComponentG2D&>(*sheet).getTexture(0, 120);
    sheet->getFrame(0, 120);
    EXPECT_EQ(sheet->center(), (Point{-0.5, 10}));

    sheet->setImageData(nullptr);
    sheet->setDivider(nullptr);
    expectProblems("raw image data", "a divider");
}

TEST_P(ClipTest, SheetsShareTheirFramesUntilOneDiffers)
{
    const auto first = newClipSheet();
    const auto second = newClipSheet();
    const auto unshared = newClipSheet("<cached>false</cached>");
    ticks(3);
    const Ref<CachedFramesData> shared = first->getCachedFrames();
    EXPECT_EQ(shared->referenceCount, 2);

    recolorClip();
    EXPECT_THAT(settledPicture(), ShowsBox('Y'));
    // New contents bring a new set of frames. The old one, still referenced here, is marked as
    // given up by -1.
    EXPECT_EQ(shared->referenceCount, -1);
    unshared->owner()->destroy();
    EXPECT_THAT(settledPicture(), ShowsBox('Y'));

    second->setScale({2, 1});
    EXPECT_THAT(settledPicture(), ShowsAround({"....", "YYYY", "YYYY", "...."}));
    second->owner()->destroy();
    EXPECT_THAT(settledPicture(), ShowsBox('Y'));
    // Held to show that removing the last user empties the frames even while a reference to their
    // set remains.
    const Ref<CachedFramesData> last = first->getCachedFrames();
    first->owner()->destroy();
    EXPECT_THAT(last->frames, IsEmpty());
    EXPECT_EQ(ResourceTextureManagerG2D::viewCount(), 0U);
}

using GpuClipSheetTest = AnySceneTest;

// Textures go with their graphics context, while bitmaps outlive it. The texture sheet therefore
// counts as not loaded after dispose, and makes its frames again once another view exists and a
// frame has passed.
TEST_F(GpuClipSheetTest, HasFramesOfItsOwnKindAndOnlyWithAContext)
{
    startScene("DisplayObjectSceneG2D");
    assets.serve("a.vclip", clipFile());
    const auto entity = build(R"(<entity>
        <component type="ClipSpriteSheetComponent" name="Bitmaps"><vclip filename="a.vclip"/></component>
        <component type="ClipSpriteSheetComponentG2D" name="Textures"><vclip filename="a.vclip"/></component>
        </entity>)");
    auto& textures = componentOf<ClipSpriteSheetComponentG2D>(entity, "Textures");
    ticks(3);
    const Ref<BitmapData> bitmap = componentOf<ClipSpriteSheetComponent>(entity, "Bitmaps").getFrame(0);
    const Ref<Texture> texture = textures.getTexture(0);
    ASSERT_TRUE(bitmap && texture);

    gpu->sceneView->dispose();
    EXPECT_TRUE(texture->isDisposed());
    EXPECT_FALSE(textures.isLoaded());
    EXPECT_EQ(bitmap->width(), 10);

    makeRef<SceneViewG2D>();
    frame();
    EXPECT_NE(textures.getTexture(0), nullptr);
}

} // namespace
} // namespace dve::test
