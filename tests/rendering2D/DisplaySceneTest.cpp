/*
 * Checks that a scene puts its renderers on the screen in the right order and place, finds them
 * again under a point, and follows a moving object. The stage is 40 by 40, so a centred scene has
 * its origin at pixel (20, 20), and many of the expected numbers derive from that. Cases that hold
 * for both shown layers and a back buffer take the scene's type as a parameter. Later cases
 * replace layers or modifiers with small recording or recolouring ones.
 */
#include "rendering2D/AnySceneTest.h"
#include "rendering2D/displayScene/BitmapDataScene.h"
#include "rendering2D/renderers/SpriteRenderer.h"
#include "rendering2D/spatial/BasicSpatialManager2D.h"

namespace dve::test {
namespace {

using namespace testing;

class DisplaySceneTest : public AnySceneTest {
protected:
    /// Shows the letters in cells of 4, with the top left corner at the position.
    Ref<SpriteRenderer> newSprite(const std::vector<std::string>& rows, Point position = {},
                                  const std::string& fields = {})
    {
        // A fresh name for each sprite, because providing an image again under a used name would
        // change the sprites that already show it.
        const std::string file = fmt::format("{}.png", ++_spriteCount);
        provideImage(file, bitmapOf(rows, 4));
        const auto entity = SceneRig::spawn(
            "SpriteRenderer",
            fmt::format("{}<smoothing>false</smoothing><fileName>{}</fileName>", fields, file),
            pointXml("position", position.x, position.y));
        return &componentOf<SpriteRenderer>(entity, "Renderer");
    }

    RendererList renderersUnder(Point screenPoint, const ObjectType* mask = nullptr)
    {
        RendererList found;
        scene->getRenderersUnderPoint(screenPoint, found, mask);
        return found;
    }

private:
    int _spriteCount = 0;
};

/// What must look the same whether the layers are shown or drawn into a back buffer.
class EitherDisplaySceneTest : public DisplaySceneTest, public WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(, EitherDisplaySceneTest, Values("DisplayObjectScene", "BitmapDataScene"),
                         [](const auto& type) { return type.param; });

// The sprites share one corner and grow longer towards the bottom of the stack, so each sticks out
// by what the ones above leave free. RGBY therefore reads the order from top to bottom: layer 3,
// then z-index 1, then order 1, then the plain one.
TEST_P(EitherDisplaySceneTest, DrawsByLayerThenByZIndexThenByOrder)
{
    startScene(GetParam());
    const auto top = newSprite({"R"}, {}, "<layerIndex>3</layerIndex>");
    newSprite({"GG"}, {}, "<zIndex>1</zIndex>");
    newSprite({"BBB"}, {}, "<rendererOrder>1</rendererOrder>");
    const auto bottom = newSprite({"YYYY"});
    EXPECT_THAT(settledPicture(), Shows({"RGBY."}, 4));

    top->owner()->destroy();
    bottom->setAlpha(0.5);
    // With red gone, the fourth cell shows yellow at half alpha over black, which is 0xFF808000.
    EXPECT_THAT(settledPicture(), AllOf(Shows({"GGB"}, 4), HasPixel(14, 2, 0xFF808000)));
    bottom->setAlpha(1);
    bottom->setZIndex(2);
    EXPECT_THAT(settledPicture(), Shows({"YYYY"}, 4));

    scene->owner()->destroy();
    EXPECT_THAT(settledPicture(), Shows({"...."}, 4));
}

TEST_P(EitherDisplaySceneTest, ShowsEveryKindOfRenderer)
{
    startScene(GetParam());
    provideImage("red.png", bitmapOf({"RRR", "RRR", "RRR"}, 2));
    const std::string image = "<fileName>red.png</fileName>";
    const std::string fill = "<fillColor>16711680</fillColor><fillAlpha>1</fillAlpha>";
    const std::pair<std::string, std::string> cases[] = {
        {"BitmapShapeRenderer", fill},
        {"SimpleShapeRenderer", fill + "<radius>10</radius>"},
        {"ScrollingBitmapRenderer", image},
        {"ParallaxRendererComponent", image},
        {"Scale9SpriteRenderer",
         image + "<scale9Region><x>2</x><y>2</y><width>2</width><height>2</height></scale9Region>"},
    };
    for (const auto& [type, fields] : cases) {
        const auto entity =
            SceneRig::spawn(type, fields + pointXml("size", 12, 12), pointXml("position", 10, 10));
        // A picture of 12 by 12 at (10, 10) includes (13, 13) whether the position is its corner
        // or its centre, and reaches (35, 35) in neither case, so one check serves each type.
        EXPECT_THAT(settledPicture(), AllOf(HasPixel(13, 13, colors::red), HasPixel(35, 35, colors::black)))
            << type;
        entity->destroy();
        EXPECT_THAT(settledPicture(), HasPixel(13, 13, colors::black)) << type;
    }
}

TEST_P(EitherDisplaySceneTest, MovesInUnitsOfTheWorldAroundTheCentre)
{
    // The zoom of 5 is limited to 2 and the position cut to -100, which brings world x 100 to the
    // middle of the screen. The 40 pixels then show 20 units, from 90 to 110, and pixel 28 is 100
    // + 8 / 2 = 104.
    startScene(GetParam(), "<maxZoom>2</maxZoom><zoom>5</zoom>" + pointXml("position", -100.7, 0));
    newSprite({"RG"}, {100, 0});
    EXPECT_THAT(settledPicture(), Shows({"RG", ".."}, 8, {20, 20}));
    EXPECT_EQ(scene->sceneViewBounds(), (Rectangle{90, -10, 20, 20}));
    EXPECT_EQ(scene->transformScreenToWorld({28, 20}), (Point{104, 0}));

    // A quarter turn points the x axis down and the y axis left, so green comes to lie below red,
    // and both lie left of the centre.
    scene->setRotation(std::numbers::pi / 2);
    EXPECT_THAT(settledPicture(), Shows({"R.", "G."}, 8, {12, 20}));
}

TEST_P(EitherDisplaySceneTest, FindsTheRenderersWhosePixelsLieUnderAPoint)
{
    startScene(GetParam(), "");
    const auto front = newSprite({"R."}, {}, "<layerIndex>1</layerIndex>");
    const auto back = newSprite({"GG"});
    back->objectMask = makeRef<ObjectType>("Ground");
    ticks();
    // Results run from the bottom renderer to the top one. At x 25 the front sprite is
    // transparent, so it is left out although its bounds include the point.
    EXPECT_THAT(renderersUnder({21, 21}), ElementsAre(back, front));
    EXPECT_THAT(renderersUnder({25, 21}), ElementsAre(back));
    EXPECT_THAT(renderersUnder({21, 21}, back->objectMask.get()), ElementsAre(back));
    EXPECT_THAT(renderersUnder({1, 1}), IsEmpty());
}

TEST_F(DisplaySceneTest, APlainRendererIsHitWhereItsShapeIs)
{
    startScene("DisplayObjectScene", "");
    const auto entity = SceneRig::spawn("DisplayObjectRenderer", "", pointXml("position", 5, 0));
    const Ref renderer = &componentOf<DisplayObjectRenderer>(entity, "Renderer");
    const auto shape = makeRef<Sprite>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawCircle({}, 10);
    renderer->setDisplayObject(shape);
    ticks();
    EXPECT_THAT(renderersUnder({33, 20}), ElementsAre(renderer));
    // Measured from the centre (5, 0) this is (9, 9): inside the square around the circle, but
    // about 12.7 away and so outside its radius of 10.
    EXPECT_FALSE(renderer->pointOccupied({14, 9}));
}

TEST_F(DisplaySceneTest, FollowsARendererWithinTheLimit)
{
    startScene("DisplayObjectScene", pointXml("trackOffset", -8, 4));
    const auto followed = newSprite({"R"}, {4, 0});
    scene->trackObject = followed;
    ticks();
    set(followed->owner(), "@Spatial.position", Point{104, 50});
    // While tracking by offset, the scene keeps the distance it had when tracking began, (4, 0)
    // from the centre, and trackOffset plays no part. Once that is switched off below, the object
    // sits at trackOffset, (-8, 4) from the centre.
    EXPECT_THAT(settledPicture(), Shows({".R"}, 4, {20, 20}));

    scene->trackByOffset = false;
    EXPECT_THAT(settledPicture(), Shows({"...", "R.."}, 4, {12, 20}));

    // The position is the negated world point at the centre of the view. Half the view is 20, so
    // the centre may run from 20 to 180 across and from 20 to 80 down, and positions beyond that
    // are pulled back to these limits.
    scene->setTrackLimitRectangle(Rectangle{0, 0, 200, 100});
    scene->setPosition({100, 0});
    EXPECT_EQ(scene->position(), (Point{-20, -20}));
    scene->setPosition({-5000, -5000});
    EXPECT_EQ(scene->position(), (Point{-180, -80}));
}

// An index may come before there are enough children to honour it. The object taken back while
// waiting must not appear when place 3 opens up. Neither a negative index nor a huge one fails:
// both objects end up after those already placed.
TEST_F(DisplaySceneTest, TheViewPlacesWaitingObjectsOnceThereIsRoom)
{
    const auto target = makeRef<SceneView>();
    const auto [a, b, c, withdrawn, front, far] =
        std::array{makeRef<Sprite>(), makeRef<Sprite>(), makeRef<Sprite>(),
                   makeRef<Sprite>(), makeRef<Sprite>(), makeRef<Sprite>()};
    target->setDisplayObjectIndex(a, 2);
    target->setDisplayObjectIndex(withdrawn, 3);
    target->removeDisplayObject(withdrawn);
    target->setDisplayObjectIndex(b, 0);
    // Until its place exists, an object waits in the last.
    EXPECT_THAT(target->children(), ElementsAre(b, a));
    target->setDisplayObjectIndex(c, 1);
    target->setDisplayObjectIndex(front, -7);
    target->setDisplayObjectIndex(far, 1'000'000'000);
    EXPECT_THAT(target->children(), ElementsAre(b, c, a, front, far));
}

// A layer with both optional interfaces that writes down each call. Its hit test returns all of
// its renderers whatever the point is, so a result proves that the scene asked the layer.
class ListeningLayer : public DisplayObjectSceneLayer, public ICachingLayer, public ILayerMouseHandler {
public:
    void invalidate(DisplayObjectRenderer&) override { heard.emplace_back("renderer"); }
    void invalidateRectangle(const Rectangle&) override { heard.emplace_back("area"); }
    void getRenderersUnderPoint(Point scenePoint, const ObjectType*, RendererList& results) override
    {
        heard.push_back(scenePoint.toString());
        results.insert(results.end(), rendererList().begin(), rendererList().end());
    }

    std::vector<std::string> heard;
};

class SceneOfListeningLayers : public DisplayObjectScene {
    Ref<DisplayObjectSceneLayer> generateLayer(int) override { return makeRef<ListeningLayer>(); }
};

TEST_F(DisplaySceneTest, LayersThatCacheOrTestHitsThemselvesAreCalled)
{
    stage.setStageSize(40, 40);
    scene = addComponent<SceneOfListeningLayers>(newEntity("Scene"), "Scene0");
    scene->setSceneView(makeRef<SceneView>().get());
    // The renderer brings about layer 1 alone; layer 0 is created here so that there is a second
    // layer to compare with.
    scene->getLayer(0, true);
    const auto renderer = newSprite({"R"}, {}, "<layerIndex>1</layerIndex>");
    ticks();

    scene->invalidate(*renderer);
    scene->invalidateRectangle({0, 0, 1, 1});
    EXPECT_THAT(renderersUnder({1, 2}), ElementsAre(renderer));
    const auto heardBy = [&](int index) { return scene->layers()[index].as<ListeningLayer>()->heard; };
    // The renderer's own invalidation reaches just its layer, while an area and a hit test reach
    // both. The point arrives in scene coordinates: (1, 2) less the centre (20, 20).
    EXPECT_THAT(heardBy(0), ElementsAre("area", "(x=-19, y=-18)"));
    EXPECT_THAT(heardBy(1), ElementsAre("renderer", "area", "(x=-19, y=-18)"));
}

/// Redraws a bitmap with its colours turned from red to blue.
class BlueModifier : public Modifier {
    Ref<BitmapData> modify(const Ref<BitmapData>& data, int, int) override
    {
        // The colours are changed on a clone, so that the data passed in serves as the target and
        // not as an already altered source.
        const auto tinted = data->clone();
        tinted->colorTransform({.redMultiplier = 0, .blueOffset = 255});
        return drawBitmap(*makeRef<Bitmap>(tinted), data);
    }
};

/// Draws a bitmap onto itself, which must change nothing.
class RedrawModifier : public Modifier {
    Ref<BitmapData> modify(const Ref<BitmapData>& data, int, int) override
    {
        return drawBitmap(*makeRef<Bitmap>(data), data);
    }
};

TEST_F(DisplaySceneTest, TheBackBufferIsFilteredAndFollowsTheViewsSize)
{
    startScene("BitmapDataScene");
    const auto buffered = scene.as<BitmapDataScene>();
    newSprite({"R."});
    buffered->setModifiers({makeRef<Modifier>(), makeRef<BlueModifier>(), makeRef<RedrawModifier>()});
    EXPECT_THAT(settledPicture(), Shows({"B."}, 4));

    // The buffer shrinks with the view: two pixels wide, it still includes x 1 but no longer x 3.
    sceneView->setSize(2, 30);
    EXPECT_THAT(settledPicture(), AllOf(HasPixel(1, 1, colors::blue), HasPixel(3, 1, colors::black)));
    // No buffer can be made in these sizes, so nothing is shown, and the scene must carry on when
    // a usable width returns. Zero is treated differently: it is reported and replaced by the
    // stage's size.
    for (const double impossible : {-5.0, 1e9, std::nan("")}) {
        sceneView->setWidth(impossible);
        EXPECT_THAT(settledPicture(), HasPixel(1, 1, colors::black)) << impossible;
    }
    sceneView->setWidth(0);
    EXPECT_THAT(settledPicture(), Shows({"B."}, 4));
    expectProblems("Zero size sceneView! Resetting to stage size (40x40)");

    // Taken before the removal, since the component is detached from its owner afterwards and the
    // entity is needed to add it again.
    const Ref<IEntity> entity = scene->owner();
    entity->removeComponent(scene);
    EXPECT_EQ(buffered->backbuffer, nullptr);
    entity->addComponent(scene, "Scene0");
    EXPECT_THAT(settledPicture(), Shows({"B."}, 4));
}

TEST_F(DisplaySceneTest, InitializeSceneMakesTheDefaultsOfNewRenderers)
{
    stage.setStageSize(40, 40);
    const auto target = makeRef<SceneView>();
    // A class that is not a scene is refused, and no entity may stay registered under the name.
    EXPECT_THROW(DVE::initializeScene(target.get(), "Wrong", &classOf<SpriteRenderer>()), TypeError);
    EXPECT_EQ(DVE::lookup("Wrong"), nullptr);

    provideImage("dot.png", bitmapOf({"R"}, 4));
    const auto pictureOfADot = [&] {
        build(
            R"(<entity><component type="SpriteRenderer" name="R"><fileName>dot.png</fileName></component></entity>)");
        return settledPicture();
    };
    const auto entity = DVE::initializeScene(target.get());
    EXPECT_EQ(DVE::lookupEntity("SceneDB"), entity.get());
    EXPECT_EQ(DVE::spatialManager(), &componentOf<BasicSpatialManager2D>(entity, "Spatial"));
    EXPECT_THAT(pictureOfADot(), AllOf(HasPixel(21, 21, colors::red), HasPixel(1, 1, colors::black)));

    // The later scene becomes the default for new renderers. Aligned to the top left, it shows the
    // dot at pixel (1, 1), where the centred scene left black.
    const auto other = DVE::initializeScene(target.get(), "Other", &classOf<BitmapDataScene>(), nullptr,
                                            &SceneAlignment::TOP_LEFT);
    EXPECT_EQ(DVE::scene(), &componentOf<BitmapDataScene>(other, "Scene"));
    EXPECT_THAT(pictureOfADot(), HasPixel(1, 1, colors::red));
}

} // namespace
} // namespace dve::test
