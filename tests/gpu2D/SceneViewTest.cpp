/*
 * Covers the 2D scene view and the scenes drawn into it: the order of display objects, sharing of
 * the GPU instance, activation and deactivation, view bounds and the conversion between screen and
 * world points. A view takes up its display objects with the next frame, so the tests call frame()
 * before they look at the canvas container. Scenes find their view by name and put their container
 * into it at their layer index, while inside a scene a layer sorts its renderers. Most expected
 * numbers follow from the view's size, the zoom and the scene's position.
 */
#include "engine/core/input/InputManager.h"
#include "gpu2D/InitializationUtilG2D.h"
#include "platform/gpu/GpuSystem.h"
#include "platform/input/TouchSource.h"
#include "platform/stage/DeviceInfo.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"
#include "support/SceneRig.h"

namespace dve::test {
namespace {

using namespace testing;

class SceneViewTest : public EngineTest {
protected:
    Ref<GpuContainer> a = makeRef<GpuContainer>();
    Ref<GpuContainer> b = makeRef<GpuContainer>();
    Ref<GpuContainer> c = makeRef<GpuContainer>();
};

TEST_F(SceneViewTest, ChangesWaitForTheRootAndPositionsForTheirTurn)
{
    const auto view = makeRef<SceneViewG2D>();
    view->setDisplayObjectIndex(a, 2);
    view->addDisplayObject(b);
    // Nothing is in the canvas container yet, so the index is -1 even though b was added on the
    // line above.
    EXPECT_EQ(view->getDisplayObjectIndex(b.get()), -1);
    frame();
    EXPECT_THAT(view->canvasContainerG2D()->children(), ElementsAre(a, b));

    // When a asked for index 2 there were two objects, so it stood at 0. With c there are three: a
    // moves to 2, and c's -2, counted from the end, is the middle place.
    view->setDisplayObjectIndex(c, -2);
    EXPECT_THAT(view->canvasContainerG2D()->children(), ElementsAre(b, c, a));
    view->setDisplayObjectIndex(c, 0);
    EXPECT_THAT(view->canvasContainerG2D()->children(), ElementsAre(c, b, a));
    view->removeDisplayObject(c);
    EXPECT_EQ(view->getDisplayObjectIndex(a.get()), 1);
    view->clearDisplayObjects();
    EXPECT_EQ(view->getDisplayObjectIndex(a.get()), -1);
    // Clearing also detaches the containers, so they are free to be added elsewhere.
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(SceneViewTest, SharesTheKitUnlessForcedAndIsFoundByEveryNameItHad)
{
    int announcements = 0;
    InitializationUtilG2D::initializeRenderers().add([&] { ++announcements; });
    const auto first = makeRef<SceneViewG2D>();
    frame();
    // Without the third argument a view takes over the GPU instance that the first one made.
    EXPECT_EQ(makeRef<SceneViewG2D>()->gpuInstance(), first->gpuInstance());
    // The count is 2 with no frame run since the second view was made: its announcement does not
    // wait for one.
    EXPECT_EQ(announcements, 2);

    const auto forced = makeRef<SceneViewG2D>("auto", "basic", true);
    // The view began as SceneView_1. Renaming adds Overlay as a further name, and dispose() takes
    // away the current name but leaves the earlier one.
    forced->setMember("name", "Overlay");
    EXPECT_EQ(SceneViewG2D::findViewG2D("Overlay"), forced.get());
    forced->dispose();
    EXPECT_EQ(SceneViewG2D::findViewG2D("Overlay"), nullptr);
    EXPECT_EQ(SceneViewG2D::findViewG2D("SceneView_1"), forced.get());
    // A name that still finds a disposed view does not block its reuse: the next forced view is
    // SceneView_1 again.
    EXPECT_EQ(makeRef<SceneViewG2D>("auto", "basic", true)->name(), "SceneView_1");
}

TEST_F(SceneViewTest, StopsInTheBackgroundOnPhonesAndTabletsOnly)
{
    for (const bool isPhone : {false, true}) {
        DeviceInfo::instance().isPhoneOrTablet = isPhone;
        const auto view = makeRef<SceneViewG2D>();
        stage.dispatchEventWith(Event::DEACTIVATE);
        EXPECT_EQ(view->gpuInstance()->isStarted(), !isPhone);
        stage.dispatchEventWith(Event::ACTIVATE);
        EXPECT_TRUE(view->gpuInstance()->isStarted());
        // The view is disposed while the stage is inactive, and the ACTIVATE that follows must
        // then pass without touching it. No expectation comes after it; getting through the event
        // is the check.
        stage.dispatchEventWith(Event::DEACTIVATE);
        view->dispose();
        stage.dispatchEventWith(Event::ACTIVATE);
    }
}

TEST_F(SceneViewTest, PassesTouchesOnAndSlowsDownForASoftwareDriver)
{
    // The description is set before the view exists, and the frame rate is read after a frame has
    // run.
    GpuSystem::instance().driverDescription = "Software Rasterizer";
    makeRef<SceneViewG2D>();
    frame();
    TouchSource::instance().begin(1, {5, 5});
    EXPECT_TRUE(DVE::inputManager().isTouching());
    EXPECT_EQ(stage.nominalFrameRate(), 32);
}

TEST_F(SceneViewTest, ScenesWarnUntilTheyFindTheirViewAndThenStackInTheirOrder)
{
    // A file's scenes must find their view when they are built; these are told of theirs in play.
    const auto entity = build(R"(<entity><component type="DisplayObjectSceneG2D" name="World"/>
        <component type="DisplayObjectSceneG2D" name="Overlay"><sceneAlignment>BOTTOM_RIGHT</sceneAlignment>
            </component></entity>)");
    for (const Text scene : {"@World.sceneViewName", "@Overlay.sceneViewName"})
        set(entity, scene, "SceneView_0");
    auto& world = componentOf<IScene2D>(entity, "World");
    auto& overlay = componentOf<IScene2D>(entity, "Overlay");
    frame();
    expectProblems("sceneView is null, so we aren't rendering.", "sceneView is null");
    // Without a view there are no bounds to give, so the getter answers nullopt, while a setter
    // that needs the view throws.
    EXPECT_EQ(world.sceneViewBounds(), std::nullopt);
    EXPECT_THROW(world.setWorldCenter({}), Error);

    // The first view is named SceneView_0, the name both scenes were given, so they attach in the
    // next frame without being told again.
    const auto view = makeRef<SceneViewG2D>();
    frame();
    EXPECT_EQ(view->getDisplayObjectIndex(overlay.sceneContainer()), 1);
    // With BOTTOM_RIGHT the world's origin lies in the lower right corner, which is (1920, 1080)
    // in a view of that size.
    EXPECT_EQ(overlay.transformWorldToScreen({}), (Point{1920, 1080}));
    // An index may lie outside the two places there are: overlay's -3 and world's 1'000'000'000
    // both end at index 1, the last place.
    overlay.setLayerIndex(0);
    EXPECT_EQ(view->getDisplayObjectIndex(world.sceneContainer()), 1);
    overlay.setLayerIndex(-3);
    EXPECT_EQ(view->getDisplayObjectIndex(overlay.sceneContainer()), 1);
    world.setLayerIndex(1'000'000'000);
    EXPECT_EQ(view->getDisplayObjectIndex(world.sceneContainer()), 1);
    entity->destroy();
    EXPECT_EQ(view->canvasContainerG2D()->numChildren(), 0);
}

TEST_F(SceneViewTest, TheViewBoundsAreWhatIsShownAtAnyZoom)
{
    const SceneRig rig(1024, 768);
    DisplayObjectSceneG2D& scene = *rig.scene;
    scene.setSceneAlignment(SceneAlignment::CENTER);
    // Zoom is capped, here at 1, so 5 shows the same 1024 by 768 as no zoom, centred on the
    // origin.
    scene.setZoom(5);
    EXPECT_EQ(scene.sceneViewBounds(), (Rectangle{-512, -384, 1024, 768}));

    scene.setZoom(0.5);
    // At zoom 0.5 a pan of 10 screen pixels moves the position by 10 / 0.5 = 20. The position is
    // applied after the zoom, so the left edge is (0 - 512 + 20) / 0.5 = -984, and the width is
    // 1024 / 0.5 = 2048.
    scene.screenPan(10, 0);
    EXPECT_EQ(scene.position(), (Point{-20, 0}));
    EXPECT_EQ(scene.sceneViewBounds(), (Rectangle{-984, -768, 2048, 1536}));
    EXPECT_EQ(scene.transformScreenToWorld({}), (Point{-984, -768}));

    rig.sceneView->setWidth(400);
    // The viewport starts at x 100 and is 800 wide for a view of 400, so screen x 500 becomes (500
    // - 100) * 400 / 800 = 200. The heights are equal, and y stays 7.
    rig.sceneView->gpuInstance()->viewport = {100, 0, 800, 768};
    EXPECT_EQ(scene.transformScreenToG2DWorld({500, 7}), (Point{200, 7}));
}

TEST_F(SceneViewTest, ALayerSortsStablyAndOnlyAfterAChangeOfOrder)
{
    const SceneRig rig;
    provideImage("dot.png", bitmapOf({"R"}));
    RendererList renderers;
    for (const int z : {5, 1, 5, 1}) {
        const auto entity =
            rig.spawn("SpriteRendererG2D", fmt::format("<fileName>dot.png</fileName><zIndex>{}</zIndex>", z));
        renderers.emplace_back(&componentOf<DisplayObjectRenderer>(entity, "Renderer"));
    }
    frame();
    auto& layer = dynamic_cast<SceneLayer&>(*rig.scene->getLayer(0));
    // Equal z-indexes keep the order in which they were added: the two with 1 come first, then the
    // two with 5.
    EXPECT_THAT(layer.rendererList(), ElementsAre(renderers[1], renderers[3], renderers[0], renderers[2]));
    EXPECT_THROW(layer.add(*renderers[0]), Error);

    renderers[1]->owner()->destroy();
    set(renderers[0]->owner(), "@Spatial.x", 3);
    // Neither a removed neighbour nor a changed position affects the order, so the layer is not
    // marked for sorting.
    renderers[0]->onFrame(0);
    EXPECT_FALSE(layer.needSort());
    renderers[0]->setRendererOrder(1);
    renderers[0]->onFrame(0);
    EXPECT_TRUE(layer.needSort());
    // A negative index gives no layer, even with true as the second argument.
    EXPECT_EQ(rig.scene->getLayer(-1, true), nullptr);
}

} // namespace
} // namespace dve::test
