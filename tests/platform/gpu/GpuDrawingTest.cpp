/*
 * Draws small scenes through a started GpuKit and compares the captured pixels with pictures
 * spelled as rows of colour letters. The fixture starts the kit and runs one frame, because the
 * tests hang their objects on the kit's root, which does not exist before that frame. A test then
 * builds its scene, calls picture() to render it, and may read view.counters(), which tell of the
 * latest picture only. Changes to a scene show at the next picture(), so the order of edits and
 * captures matters throughout.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/ImageCodec.h"
#include "platform/gpu/GpuKit.h"
#include "platform/gpu/texture/TextureAtlas.h"
#include "platform/gpu/tree/GpuNineSlice.h"
#include "platform/gpu/tree/GpuTextField.h"
#include "platform/stage/FrameRateMonitor.h"
#include "support/GlTest.h"
#include "support/SampleFont.h"

#include <numbers>

namespace dve::test {
namespace {

using testing::AllOf;

Ref<Texture> textureOf(const std::vector<std::string>& rows, int cell = 1, TextureOptions options = {})
{
    return Texture::fromBitmap(*bitmapOf(rows, cell), options);
}

Ref<Texture> solid(std::uint32_t color)
{
    return Texture::fromBitmap(*makeRef<BitmapData>(4, 4, true, color));
}

class GpuDrawingTest : public GlTest {
protected:
    GpuDrawingTest()
    {
        // The same size as the kit's viewport below, so that one unit of the stage is one unit of
        // the kit.
        stage.setStageSize(64, 32);
        kit->start();
        frame();
    }

    // Appends to the root, so each image shown lies above the ones shown before it.
    Ref<GpuImage> show(Ref<Texture> texture, Point position = {})
    {
        auto image = makeRef<GpuImage>(std::move(texture));
        image->transform.translate(position.x, position.y);
        kit->root()->addChild(image);
        return image;
    }

    Ref<GpuKit> kit = makeRef<GpuKit>(Rectangle{0, 0, 64, 32});
};

TEST_F(GpuDrawingTest, LaterChildrenCoverEarlierOnes)
{
    // At x = 2 the gap in the green row lets red through, and at x = 3 blue covers green.
    const auto red = show(textureOf({"RRR"}));
    show(textureOf({"G.G"}), {1, 0});
    const auto blue = show(textureOf({"BB"}), {3, 0});
    EXPECT_THAT(picture(), Shows({"RGRBB.", "......"}));

    // The order becomes blue, green, red: red now hides the green at x = 1, and green hides the
    // blue at x = 3.
    kit->root()->setChildIndex(red.get(), 2);
    kit->root()->setChildIndex(blue.get(), 0);
    EXPECT_THAT(picture(), Shows({"RRRGB."}));
}

TEST_F(GpuDrawingTest, AlphaMultipliesDownTheTreeAlsoForOpaqueTextures)
{
    const auto backdrop = show(solid(colors::blue));
    // Moves the backdrop out of the root to lie beneath it, so that the root's alpha does not fade
    // it. Red then weighs 0.5 * 0.5 = 0.25: 255 * 0.25 gives 0x40, and blue keeps 255 * 0.75,
    // which is 0xBF.
    kit->stage().addChildAt(backdrop, 0);
    show(solid(colors::red))->alpha = 0.5;
    kit->root()->alpha = 0.5;
    EXPECT_THAT(picture(), HasPixel(1, 1, 0xFF4000BF));
}

TEST_F(GpuDrawingTest, BlendModes)
{
    show(solid(0xFF804020));
    const auto top = show(solid(0x8080FF00));
    // The top colour has an alpha of about one half, so it counts as 408000 once multiplied by it.
    // For green over 0x40: normal gives 80 + 20 = A0, add 80 + 40 = C0, multiply 20 + 20 = 40,
    // erase leaves half of 40, which is 20, and none keeps the bare 80 (all hexadecimal). The name
    // "overlay" draws as normal does.
    const std::pair<std::string_view, std::uint32_t> cases[] = {
        {"normal", 0xFF80A010}, {"add", 0xFFC0C020},  {"multiply", 0xFF604010}, {"screen", 0xFFA0A020},
        {"erase", 0xFF402010},  {"none", 0xFF408000}, {"overlay", 0xFF80A010},
    };
    for (const auto& [mode, color] : cases) {
        top->blendMode = gpuBlendModeNamed(mode);
        EXPECT_THAT(picture(), HasPixel(1, 1, color)) << mode;
    }
}

TEST_F(GpuDrawingTest, TransformsNestAndTurnClockwise)
{
    const auto image = show(textureOf({"RG", "BY"}));
    image->smoothing = false;
    // The quarter turn maps (x, y) to (-y, x), which puts the image at x = -2 to 0; the shift by 3
    // brings it back to 1 to 3. Turning after shifting would place it elsewhere.
    image->transform.rotate(std::numbers::pi / 2).translate(3, 0);
    kit->root()->transform.scale(4, 4);
    EXPECT_THAT(picture(), AllOf(Shows({".BR.", ".YG.", "...."}, 4), HasPixel(7, 1, colors::blue)));

    image->smoothing = true;
    // The centre of pixel 7 is at 7.5 / 4 = 1.875, which is 0.375 of the way from the middle of
    // the blue texel (1.5) to that of the red one (2.5): 255 * 0.375 gives 0x60 of red, and the
    // rest, 0x9F, is blue.
    EXPECT_THAT(picture(), HasPixel(7, 1, 0xFF60009F));
}

TEST_F(GpuDrawingTest, OnlyARepeatingTextureTiles)
{
    for (const bool repeat : {true, false}) {
        // Draws through a view, so the repeat option has to carry over from the texture it was
        // made of.
        const auto image = show(textureOf({"RGB"}, 1, {.repeat = repeat})->view(), {0, repeat ? 0.0 : 1.0});
        image->transform.a = 2;
        // Two texture widths, or six texels, over an image stretched to six pixels, starting one
        // texel before the left edge. Repeating reads that texel as B; without it the edge colours
        // go on, R on the left and B on the right.
        image->textureCoordinates = {Point{-1 / 3.0, 0}, {5 / 3.0, 0}, {-1 / 3.0, 1}, {5 / 3.0, 1}};
        image->smoothing = false;
    }
    EXPECT_THAT(picture(), Shows({"BRGBRG.", "RRGBBB."}));
}

TEST_F(GpuDrawingTest, AtlasRegionsAreTurnedUprightAndPlacedInTheirFrames)
{
    const auto atlas = makeRef<TextureAtlas>(textureOf({"WWWWW", "WRGBW", "WYYRW"}));
    // The area is measured as it lies in the atlas, 3 by 2; turned upright it is 2 by 3, with the
    // top right texel (B) coming to the top left.
    atlas->addRegion("turned", {.area = {1, 1, 3, 2}, .rotated = true});
    // The negative origin of the frame is the margin that was trimmed: the two texels sit at (1,
    // 2) inside a frame of 4 by 3. With the image at x = 2 they land at x = 3 and 4 in row 2.
    atlas->addRegion("trimmed", {.area = {1, 1, 2, 1}, .frame = Rectangle{-1, -2, 4, 3}});
    const auto turned = show(atlas->getTexture("turned"));
    const auto trimmed = show(atlas->getTexture("trimmed"), {2, 0});
    // Disposing of a region's texture must not take the atlas's pixels away: both regions are
    // still expected in the picture.
    trimmed->texture->dispose();

    EXPECT_THAT(picture(), Shows({"BR....", "GY....", "RY.RG."}));
    EXPECT_EQ(turned->localBounds().size(), (Point{2, 3}));
    EXPECT_EQ(trimmed->localBounds().size(), (Point{4, 3}));
    EXPECT_FALSE(atlas->getTexture("other"));
}

TEST_F(GpuDrawingTest, ANineSliceStretchesOnlyItsMiddle)
{
    const auto panel = makeRef<GpuNineSlice>(textureOf({"RGB", "YWY", "BGR"}, 4), Rectangle{4, 4, 4, 4});
    kit->root()->addChild(panel);
    // The borders keep their 4 pixels, so the middle gets 20 - 8 = 12 across and 16 - 8 = 8 down,
    // three cells by two.
    panel->size = {20, 16};
    EXPECT_THAT(picture(), Shows({"RGGGB.", "YWWWY.", "YWWWY.", "BGGGR.", "......"}, 4));

    // Smaller than the two borders together (8): the corners shrink to 2 pixels each and no middle
    // is left.
    panel->size = {4, 4};
    EXPECT_THAT(picture(), Shows({"RB.", "BR.", "..."}, 2));
}

TEST_F(GpuDrawingTest, ATextIsKernedTintedAndFollowsChanges)
{
    const auto field = makeRef<GpuTextField>(Point{50, 20}, "AB", "Blocks", 4, 0x00FFFF);
    kit->root()->addChild(field);
    // The font is not registered yet, so nothing is drawn. The field picks it up below without
    // being touched.
    EXPECT_THAT(picture(), HasPixel(1, 1, colors::black));

    GpuFontRegistry::instance().add("Blocks",
                                    makeRef<GpuFont>(Texture::fromBitmap(*sampleFontPage()),
                                                     FontDescription(XmlNode::parse(sampleFontXml))));
    // The colour multiplies the glyph's own: the B comes out green under cyan and red under
    // magenta.
    EXPECT_THAT(picture(), AllOf(HasPixel(1, 1, 0xFF00FFFF), Shows({"...", "GG.", "GG.", "..."}, 1, {4, 1})));
    EXPECT_EQ(field->size(), (Point{50, 20}));

    field->color = 0xFF00FF;
    field->setText("B");
    field->setAutoSize(true);
    EXPECT_THAT(picture(), Shows({"....", "....", ".RR.", ".RR.", "...."}));
    EXPECT_EQ(field->size(), (Point{5, 6}));
}

TEST_F(GpuDrawingTest, ARunOfOneTextureIsOneCallAndWhatCannotBeSeenIsNone)
{
    const auto shared = solid(colors::red);
    const auto other = solid(colors::green);
    // Of these seven images two can be seen. The others are fully transparent, hidden, just past
    // the right edge (x = 64), just above the top (y from -4 to 0), or at no valid place. The two
    // left share one texture through their views, and their different alpha does not split the
    // call.
    show(shared->view());
    show(other)->alpha = 0;
    show(other)->visible = false;
    show(other, {64, 0});
    show(other, {0, -4});
    show(other, {notANumber, 0});
    show(shared->view(), {4, 0})->alpha = 0.5;
    picture();
    EXPECT_EQ(view.counters().drawCalls, 1);
    EXPECT_EQ(view.counters().textures, 1);

    // More quads than the indices of one call reach.
    for (int count = 0; count < QuadBatch::maxQuadsInRun; ++count)
        show(shared);
    // With the two images from before, this makes maxQuadsInRun + 3 quads. It alone covers pixel
    // 9, which therefore proves that the second call draws its remainder.
    show(shared, {8, 0});
    EXPECT_THAT(picture(), HasPixel(9, 1, colors::red));
    EXPECT_EQ(view.counters().drawCalls, 2);
}

TEST_F(GpuDrawingTest, TexturesComeBackAfterALostContextAndGoWithTheirLastUser)
{
    const auto bitmap = bitmapOf({"RG"});
    show(Texture::fromBitmap(*bitmap));
    // The texture has to come back after the lost context without its source bitmap, so it cannot
    // depend on that bitmap's pixels.
    bitmap->dispose();
    show(Texture::fromCompressed(encodeCompressedTexture(*bitmapOf({"B.Y"}))), {2, 0});
    // Drawn once so that it gets a handle in the first context, then kept alive by this reference
    // alone until that context is gone.
    auto stale = show(solid(colors::clear));
    EXPECT_THAT(picture(), Shows({"RGB.Y"}));
    stale->removeFromParent();

    int contexts = 0;
    // Added after the first context was made, so it counts only the one that replaces it.
    kit->addEventListener(GpuKit::CONTEXT_CREATED, [&] { ++contexts; });
    view.loseContext();
    picture();
    // Its handle in the old context means nothing in the new one.
    stale = nullptr;
    EXPECT_THAT(picture(), Shows({"RGB.Y"}));
    EXPECT_EQ(contexts, 1);
    EXPECT_EQ(view.counters().textures, 2);

    // The images held the last references to their textures; the next picture releases them on the
    // GPU.
    kit->root()->removeChildren();
    picture();
    EXPECT_EQ(view.counters().textures, 0);
}

TEST_F(GpuDrawingTest, TheDisplayListLiesAboveAndIsUploadedOnlyWhenItChanges)
{
    show(textureOf({"RRRR"}));
    const auto overlay = makeRef<Bitmap>(bitmapOf({".G"}));
    stage.addChild(overlay);
    EXPECT_THAT(picture(), Shows({"RGRR"}));
    // Nothing changed since the last picture, so the overlay is not uploaded again.
    picture();
    EXPECT_EQ(view.counters().uploads, 0);

    overlay->setX(2);
    EXPECT_THAT(picture(), Shows({"RRRG"}));
    overlay->removeFromParent();
    EXPECT_THAT(picture(), Shows({"RRRR"}));
    EXPECT_EQ(view.counters().drawCalls, 1);
}

TEST_F(GpuDrawingTest, TheStageIsLetterboxedAndAKitKeepsToItsViewport)
{
    // Covers x and y from -100 to 300, far past the stage, so any bar in the captures is the
    // viewport's doing.
    show(solid(colors::red))->transform.scale(100, 100).translate(-100, -100);
    // The stage of 64 by 32 fits 32 by 32 at half size, leaving bars of 8 above and below; in 64
    // by 16 it is 32 wide, with bars of 16 at the sides.
    EXPECT_THAT(view.capture(32, 32), Shows({"....", "RRRR", "RRRR", "...."}, 8));
    EXPECT_THAT(view.capture(64, 16), Shows({".RR."}, 16));

    const auto inset = makeRef<GpuKit>(Rectangle{16, 0, 32, 16}, 1);
    // A stage of 8 by 4 in a viewport of 32 by 16 is enlarged four times. The image would take 48
    // by 32 pixels, so its third column and second row are cut off.
    inset->stageSize = {8, 4};
    inset->stage().addChild(makeRef<GpuImage>(textureOf({"GBY", "YYY"}, 4)));
    EXPECT_THAT(picture(), Shows({"RGBR", "RRRR"}, 16));
}

TEST_F(GpuDrawingTest, TheStatisticsShowOnRequestAndAreRefreshed)
{
    show(solid(colors::red))->transform.scale(16, 8);
    kit->showStats = true;
    EXPECT_THAT(picture(), Shows({"....", ".WWW", ".W..", ".WW.", ".W.."}, 4));
    // Half a second later the figures are refreshed, at the cost of one upload.
    frame(500);
    picture();
    EXPECT_EQ(view.counters().uploads, 1);

    kit->showStats = false;
    EXPECT_THAT(picture(), HasPixel(5, 5, colors::red));
}

TEST_F(GpuDrawingTest, TheStatisticsStepAsideWhileAFrameRateMonitorIsOnTheStage)
{
    show(solid(colors::red))->transform.scale(16, 8);
    kit->showStats = true;
    // Out of view, so that only the kit's panel could be seen.
    const auto monitor = makeRef<FrameRateMonitor>();
    monitor->setX(stage.stageWidth());
    stage.addChild(monitor);
    EXPECT_THAT(picture(), HasPixel(5, 5, colors::red));

    monitor->removeFromParent();
    EXPECT_THAT(picture(), Shows({"....", ".WWW"}, 4));
}

} // namespace
} // namespace dve::test
