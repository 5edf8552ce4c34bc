/*
 * Spawns GPU renderers into a small scene, draws it and compares the picture cell by cell with
 * rows of colour letters. The tests cover drawing order, placement, hit checks, sheets and
 * animations, new content, a lost context, the camera and the release of resources. A changed
 * property generally shows after the next frame, so most checks go through nextPicture(), which
 * runs a frame and then reads the picture. Tests that control time or expect a result at once call
 * picture() by itself.
 */
#include "gpu2D/ResourceTextureManagerG2D.h"
#include "gpu2D/renderers/SpriteRendererG2D.h"
#include "platform/display/ImageCodec.h"
#include "rendering2D/spatial/SimpleSpatialComponent.h"
#include "support/EngineTest.h"
#include "support/GlTest.h"
#include "support/SceneRig.h"

#include <malloc.h>

namespace dve::test {
namespace {

using namespace testing;

/// The stage is four cells each way.
constexpr int cell = 10;

class SceneDrawingTest : public WithGl<EngineTest>, public SceneRig {
protected:
    SceneDrawingTest()
    {
        // The atlas is 30 by 20. One frame is its red cell, one is the whole atlas stored on its
        // side, and one is the blue cell cut from a larger picture.
        provideImage("atlas.png", bitmapOf({"RGB", "YWW"}, cell));
        provideJson("atlas.json",
                    packedFrameList(
                        {packedFrame("red", {0, 0, 10, 10}),
                         packedFrame("turned", {0, 0, 30, 20}, R"(,"rotated":true)"),
                         packedFrame("trimmed", {20, 0, 10, 10}, R"(,"untrimmedSize":{"w":20,"h":30})")}));
    }

    /// Shows the letters with their top-left corner in that cell.
    static Ref<IEntity> sprite(const std::vector<std::string>& rows, Point place = {},
                               const std::string& fields = {})
    {
        // The rows make up the file's name, so sprites with the same letters share one image.
        const std::string file = fmt::format("{}.png", fmt::join(rows, "-"));
        provideImage(file, bitmapOf(rows, cell));
        return spawn("SpriteRendererG2D", fmt::format("<fileName>{}</fileName>{}", file, fields),
                     pointXml("position", place.x * cell, place.y * cell));
    }

    static Ref<IEntity> sheetSprite(const std::string& components = {})
    {
        return spawn("SpriteSheetRendererG2D",
                     "<spriteSheetProperty>@SpriteSheet</spriteSheetProperty><sizeProperty>@Spatial.size</"
                     "sizeProperty>",
                     pointXml("position", 10, 10),
                     sheetXml("SpriteSheetComponentG2D", pointXml("center", 0.7, 0.2)) + components);
    }

    Ref<BitmapData> nextPicture()
    {
        frame();
        return picture();
    }
};

TEST_F(SceneDrawingTest, DrawsByLayerThenZIndexThenRendererOrder)
{
    // The sprites start in the same cell and get longer towards the bottom, so each one that is
    // drawn shows at least one cell. W is on top despite its zIndex of -5, because the layer
    // counts first.
    const auto top = sprite({"W"}, {}, "<layerIndex>2</layerIndex><zIndex>-5</zIndex>");
    sprite({"YY"}, {}, "<zIndex>1</zIndex><rendererOrder>1</rendererOrder>");
    sprite({"GGG"}, {}, "<zIndex>1</zIndex>");
    const auto bottom = sprite({"RRRR"});
    EXPECT_THAT(nextPicture(), Shows({"WYGR"}, cell));
    // Only layers 0 and 2 exist; the gap between them is not filled.
    EXPECT_EQ(scene->layerCount(), 2);

    set(bottom, "@Renderer.zIndex", 2);
    // A zIndex of 2 lifts red over yellow and green, but not over W in its higher layer.
    EXPECT_THAT(nextPicture(), Shows({"WRRR"}, cell));
    set(top, "@Renderer.layerIndex", -1);
    set(bottom, "@Renderer.alpha", 0);
    EXPECT_THAT(nextPicture(), Shows({"YYG."}, cell));
    set(top, "@Renderer.layerIndex", 1);
    EXPECT_THAT(nextPicture(), Shows({"WYG."}, cell));
}

TEST_F(SceneDrawingTest, ALayerOfAnyNumberIsMadeAloneAndDrawnInTheOrderOfItsNumber)
{
    // The highest index is the largest 32-bit int. Filling the gaps below it with layers would be
    // out of the question, so the names are checked as well as the picture.
    const auto top = sprite({"W"}, {}, "<layerIndex>2147483647</layerIndex>");
    sprite({"RRRR"});
    sprite({"YY"}, {}, "<layerIndex>1000000</layerIndex>");
    sprite({"GGG"}, {}, "<layerIndex>3</layerIndex>");
    EXPECT_THAT(nextPicture(), Shows({"WYGR"}, cell));
    const auto names = [&] {
        std::vector<std::string> found;
        for (const auto& layer : dynamic_cast<GpuContainer&>(*scene->sceneContainer()).children())
            found.push_back(layer->name);
        return found;
    };
    EXPECT_THAT(names(), ElementsAre("Layer0", "Layer3", "Layer1000000", "Layer2147483647"));

    // Below 0, every index keeps a renderer out of its scene, as -1 does.
    set(top, "@Renderer.layerIndex", -2147483647 - 1);
    EXPECT_THAT(nextPicture(), Shows({"YYGR"}, cell));
    set(top, "@Renderer.layerIndex", 2);
    // W is back in the scene, but layer 2 lies under the green sprite in layer 3, so the picture
    // stays the same.
    EXPECT_THAT(nextPicture(), Shows({"YYGR"}, cell));
    set(top, "@Renderer.layerIndex", 2000000000);
    EXPECT_THAT(nextPicture(), Shows({"WYGR"}, cell));
    // Layers 2 and 2147483647 are still listed although W has left them, so an emptied layer is
    // not removed.
    EXPECT_THAT(names(), ElementsAre("Layer0", "Layer2", "Layer3", "Layer1000000", "Layer2000000000",
                                     "Layer2147483647"));
}

TEST_F(SceneDrawingTest, ScalesAndTurnsAboutThePivot)
{
    const auto entity =
        sprite({"RG"}, {2, 2}, pointXml("registrationPoint", 10, 0) + pointXml("scale", 2, 1));
    auto& renderer = componentOf<SpriteRendererG2D>(entity, "Renderer");
    // The scale applies to the pivot too: the left edge is 20 - 10 x 2 = 0 and the width 20 x 2 =
    // 40.
    EXPECT_THAT(nextPicture(), Shows({"....", "....", "RRGG", "...."}, cell));
    EXPECT_EQ(renderer.sceneBounds(), (Rectangle{0, 20, 40, 10}));

    set(entity, "@Spatial.rotation", 90);
    renderer.setSize(Point{10, 20});
    renderer.setPositionOffset({10, 0});
    // Size times scale gives 20 by 20. The quarter turn sends the picture's x axis downwards,
    // which puts red above green, and the offset then moves both from columns 0 and 1 to columns 1
    // and 2.
    EXPECT_THAT(nextPicture(), Shows({"....", ".RR.", ".GG.", "...."}, cell));
}

TEST_F(SceneDrawingTest, HitsThePicturesRectangleWhateverItsAlpha)
{
    const auto entity = sprite({"R."}, {1, 1}, "<alpha>0</alpha><objectMask>Button</objectMask>");
    auto& spatial = componentOf<SimpleSpatialComponent>(entity, "Spatial");
    scene->setPosition({10, 0});
    frame();
    // The sprite covers x from 10 to 30 in the scene and from 20 to 40 on the screen, as the scene
    // is moved by 10. So 35 is a hit as a screen position, in the transparent half, and a miss as
    // a scene position.
    EXPECT_TRUE(spatial.pointOccupied({35, 15}, nullptr, nullptr, true));
    EXPECT_FALSE(spatial.pointOccupied({35, 15}, nullptr, nullptr));

    RendererList hits;
    const ObjectType trees("Tree");
    // The sprite's mask is Button, so a search limited to trees must pass it by.
    EXPECT_FALSE(scene->getRenderersUnderPoint({35, 15}, hits, &trees));
    EXPECT_TRUE(scene->getRenderersUnderPoint({35, 15}, hits));
    EXPECT_THAT(hits, ElementsAre(spatial.spriteForPointChecks()));

    set(entity, "@Renderer.scale", Point{0, 1});
    frame();
    // A width scaled to 0 leaves nothing to hit, even at the sprite's own position.
    EXPECT_FALSE(spatial.pointOccupied({10, 15}, nullptr, nullptr));
}

TEST_F(SceneDrawingTest, ARendererLeavesTheLayerThatItIsInAndCanComeBack)
{
    const auto entity = sprite({"R"});
    const Ref renderer = &componentOf<SpriteRendererG2D>(entity, "Renderer");
    frame();
    // No frame runs between the new index and the removal, so the renderer must leave the layer
    // that holds it and not the one that its index names.
    renderer->setLayerIndex(3);
    entity->removeComponent(renderer);
    EXPECT_THAT(nextPicture(), Shows({"."}, cell));
    // Only the local reference is left, so neither a layer nor the entity still holds the
    // renderer.
    EXPECT_EQ(renderer->referenceCount(), 1);

    entity->addComponent(renderer, "Renderer");
    // No frame is run here: the renderer has to be back as soon as it is added.
    EXPECT_THAT(picture(), Shows({"R"}, cell));
}

TEST_F(SceneDrawingTest, SheetFramesStandUprightAndGiveTheSpatialTheirSize)
{
    const auto entity = sheetSprite();
    // Frame 1 is packed as 30 by 20 and stands upright as 20 by 30. Frame 2 reports its untrimmed
    // size although only one cell has colour. Index 9 lies past the three frames and shows the
    // first.
    const std::tuple<int, Point, std::vector<std::string>> cases[] = {
        {1, {20, 30}, {"....", ".BW.", ".GW.", ".RY."}},
        {2, {20, 30}, {"....", ".B..", "....", "...."}},
        {9, {10, 10}, {"....", ".R..", "....", "...."}},
    };
    for (const auto& [index, size, rows] : cases) {
        set(entity, "@Renderer.spriteIndex", index);
        EXPECT_THAT(nextPicture(), Shows(rows, cell)) << index;
        EXPECT_EQ(get(entity, "@Spatial.size").asPoint(), size) << index;
    }
    EXPECT_EQ(get(entity, "@SpriteSheet.center").asPoint(), Point());

    set(entity, "@Renderer.overrideSizePerFrame", false);
    set(entity, "@Spatial.size.x", 20);
    set(entity, "@SpriteSheet.center.y", 10);
    // Another sprite of the same sheet comes and goes, which must not disturb the size and center
    // set on the first.
    sheetSprite()->destroy();
    // With the size per frame off, the width of 20 stays and stretches the red cell, and the
    // center of 10 lifts the picture by one row.
    EXPECT_THAT(nextPicture(), Shows({".RR.", "...."}, cell));
}

TEST_F(SceneDrawingTest, AnAnimationRunsOnTheTimeOfTheTicks)
{
    // A frame of 0 ms draws without moving time on, so the ticks below are all that drives the
    // animation.
    frame(0);
    sheetSprite(R"(<component type="AnimationController" name="Animations">
        <currentFrameReference>@Renderer.spriteIndex</currentFrameReference>
        <spriteSheetReference>@Renderer.spriteSheet</spriteSheetReference>
        <animations><Idle><frameRate>10</frameRate><customFrames>true</customFrames>
            <customFrameList><_>0</_><_>2</_></customFrameList><spriteSheet componentName="SpriteSheet"/>
        </Idle></animations></component>)");
    frame(0);
    // Three ticks count as 99 ms, which is just short of a frame's time.
    for (const auto& [count, color] : {std::pair{3, colors::red}, {1, colors::blue}, {3, colors::red}}) {
        ticks(count);
        frame(0);
        // At 10 frames a second a change is due every 100 ms. The rounds end at 99, 132 and 231
        // ms, so the last shows red again only if the change at 200 ms is counted from the start
        // and not from the late tick at 132.
        EXPECT_THAT(picture(), HasPixel(15, 15, color)) << count;
    }
}

TEST_F(SceneDrawingTest, NewContentOfAnImageOrAFrameListShowsOnEverySprite)
{
    // Two sprites share the sheet and a third shows the whole image, so a replacement has to reach
    // users of both kinds.
    sheetSprite();
    set(sheetSprite(), "@Spatial.x", 20);
    spawn("SpriteRendererG2D", "<fileName>atlas.png</fileName>", pointXml("position", 0, 20));
    EXPECT_THAT(nextPicture(), Shows({"....", ".RR.", "RGB."}, cell));

    provideImage("atlas.png", bitmapOf({"GYW", "..."}, cell));
    EXPECT_THAT(nextPicture(), Shows({"....", ".GG.", "GYW."}, cell));
    provideJson("atlas.json", packedFrameList({packedFrame("red", {10, 0, 10, 10})}));
    // The frame's name is the same but its region now starts at x = 10, the yellow cell of the new
    // image.
    EXPECT_THAT(nextPicture(), Shows({"....", ".YY.", "GYW."}, cell));
}

TEST_F(SceneDrawingTest, EveryKindOfTextureComesBackAfterTheContextIsLost)
{
    assets.serve("sky.gtex", encodeCompressedTexture(*bitmapOf({"B"}, cell)));
    spawn("SpriteRendererG2D", "<fileName>sky.gtex</fileName>");
    sheetSprite();
    const auto painted = bitmapOf({".G"}, cell);
    set(spawn("BitmapRendererG2D", ""), "@Renderer.bitmapData", painted);
    ticks(5);
    // The bitmap is gone before the context is, so the green cell cannot be restored by reading
    // the bitmap again.
    painted->dispose();
    EXPECT_THAT(picture(), Shows({"BG", ".R"}, cell));
    view.loseContext();
    EXPECT_THAT(nextPicture(), Shows({"BG", ".R"}, cell));
}

TEST_F(SceneDrawingTest, TheCameraKeepsARendererAtItsOffsetAndInsideTheLimit)
{
    sprite({"G"}, {52, 50});
    const auto followed = sprite({"R"}, {50, 50});
    scene->setSceneAlignment(SceneAlignment::CENTER);
    scene->trackObject = &componentOf<SpriteRendererG2D>(followed, "Renderer");
    scene->trackOffset = Point{10, 10};
    for (const bool byOffset : {true, false}) {
        scene->trackByOffset = byOffset;
        EXPECT_THAT(nextPicture(), Shows({"....", ".R.G"}, cell));
        // The followed sprite is at 500 and the offset is 10, so the view of 40 is centred on 510
        // and begins at 490. Red then lies 10 into the view, and green at 520 lies 30 into it.
        EXPECT_EQ(scene->sceneViewBounds(), (Rectangle{490, 490, 40, 40}));
    }

    scene->setTrackLimitRectangle(Rectangle{500, 0, 1000, 1000});
    // The limit pushes the left edge from 490 to 500, which moves both sprites one cell left. The
    // view's top at 490 is within the limit and stays.
    EXPECT_THAT(nextPicture(), Shows({"....", "R.G."}, cell));
    followed->destroy();
    scene->trackObject = nullptr;
    // Without anything to follow, the view stays where it was and does not jump back.
    EXPECT_THAT(nextPicture(), Shows({"....", "..G."}, cell));
    EXPECT_EQ(scene->camera(), nullptr);
}

TEST_F(SceneDrawingTest, SheetsLetGoWithTheViewAndBuildAgainForTheNext)
{
    sheetSprite();
    frames(2);
    sceneView->dispose();
    EXPECT_EQ(ResourceTextureManagerG2D::viewCount(), 0);

    scene->setSceneView(makeRef<SceneViewG2D>().get());
    EXPECT_THAT(nextPicture(), Shows({"..", ".R"}, cell));
}

TEST_F(SceneDrawingTest, TenThousandSpritesLeaveNothingBehind)
{
    // This sprite stays to the end, so the sheet is in use while the others come and go.
    sheetSprite();
    const auto spawnAndDestroy = [this](int count) {
        // A wave has ten sprites: eight from the sheet, one from an image file and one from a
        // bitmap of its own.
        for (int done = 0; done < count; done += 10) {
            std::vector<Ref<IEntity>> wave;
            for (int index = 0; index < 8; ++index)
                wave.push_back(sheetSprite());
            wave.push_back(spawn("SpriteRendererG2D", "<fileName>atlas.png</fileName>"));
            wave.push_back(spawn("BitmapRendererG2D", ""));
            set(wave.back(), "@Renderer.bitmapData", bitmapOf({"G"}));
            ticks();
            if (done % 500 == 0)
                picture();
            for (const auto& entity : wave)
                entity->destroy();
        }
        // Lets the last wave leave the scene and be drawn over before anything is counted.
        ticks(2);
        picture();
        return std::tuple(view.counters().textures, ResourceTextureManagerG2D::textureCount(),
                          dynamic_cast<SceneLayer&>(*scene->getLayer(0)).rendererList().size());
    };
    // A first run of ten waves fills whatever is kept for reuse, so that it is part of the
    // starting values and does not look like a leak.
    const auto atStart = spawnAndDestroy(100);
    const auto viewsAtStart = ResourceTextureManagerG2D::viewCount();
    // uordblks is the number of bytes in use on the heap. The allowance below comes to 10 bytes
    // for each of the 10,000 sprites.
    const auto heapAtStart = mallinfo2().uordblks;

    EXPECT_EQ(spawnAndDestroy(10'000), atStart);
    EXPECT_EQ(ResourceTextureManagerG2D::viewCount(), viewsAtStart);
    // A listener or any other block left behind for each sprite would come to far more.
    EXPECT_LT(mallinfo2().uordblks, heapAtStart + 100'000);
}

} // namespace
} // namespace dve::test
