/*
 * Checks what the GPU layer does without drawing: the life of a kit and its context, the mapping
 * of touches, the disposal of textures and the geometry of the tree. The kit tests go through the
 * shared GpuSystem and TouchSource, so the state of one kit shows in what the system reports about
 * all of them. The tree tests need neither a kit nor frames and use one small fixed tree.
 */
#include "platform/gpu/GpuSystem.h"
#include "platform/input/TouchSource.h"
#include "support/Pixels.h"
#include "support/PlatformTest.h"

namespace dve::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GpuKitTest = PlatformTest;

TEST_F(GpuKitTest, HasItsContextAndRootAFrameAfterTheStartWithoutAnyGl)
{
    GpuSystem& system = GpuSystem::instance();
    const auto kit = makeRef<GpuKit>(Rectangle{0, 0, 100, 100});
    std::vector<Name> events;
    for (const Name type : {GpuKit::CONTEXT_CREATED, GpuKit::ROOT_CREATED})
        kit->addEventListener(type, [&](Event& event) { events.push_back(event.type()); });

    kit->start();
    // A second start changes nothing: each event is still expected once.
    kit->start();
    // start() only asks for the context; context and root arrive with the frames that follow.
    EXPECT_FALSE(system.hasContext() || kit->root());
    frames(2);
    EXPECT_THAT(events, ElementsAre(GpuKit::CONTEXT_CREATED, GpuKit::ROOT_CREATED));
    EXPECT_TRUE(system.hasContext() && kit->root());

    EXPECT_FALSE(system.isSuspended());
    kit->stop();
    EXPECT_TRUE(system.isSuspended());

    const auto second = makeRef<GpuKit>(Rectangle{0, 0, 100, 100}, 1);
    second->start();
    EXPECT_EQ(system.current(), second.get());
    // Disposed of before a frame has passed, so it never gets a root, and the first kit is current
    // again although it is stopped.
    second->dispose();
    frame();
    EXPECT_FALSE(second->root());
    EXPECT_EQ(system.current(), kit.get());

    kit->dispose();
    EXPECT_FALSE(system.hasContext() || system.isAnySurfaceVisible() || system.isSuspended());
}

TEST_F(GpuKitTest, ReportsTouchesInItsOwnCoordinatesWhileItRuns)
{
    const auto kit = makeRef<GpuKit>(Rectangle{100, 0, 800, 400});
    // The viewport is twice the kit's stage, so a touch at (500, 50) becomes ((500 - 100) / 2, 50
    // / 2) = (200, 25). The move after stop() is not reported.
    kit->stageSize = {400, 200};
    std::vector<Point> seen;
    kit->touched.add([&](std::span<const Touch> touches) {
        seen.push_back({touches[0].globalX, touches[0].globalY});
    });

    kit->start();
    TouchSource::instance().begin(1, {500, 50});
    kit->stop();
    TouchSource::instance().move(1, {600, 50});
    EXPECT_THAT(seen, ElementsAre(Point{200, 25}));
}

TEST(Texture, ReportsItsDisposalOnceAndAViewHasItsOwn)
{
    // Four cells of 2 pixels make 8 by 2 pixels, and a scale of 2 makes that 4 by 1 units. The
    // view keeps this size after its disposal, which does not dispose of the texture beneath.
    const auto texture = Texture::fromBitmap(*bitmapOf({"RGBY"}, 2), {.scale = 2});
    const auto view = texture->view();
    std::vector<Texture*> reported;
    for (const auto& each : {texture, view})
        each->disposed.add([&](Texture& disposed) { reported.push_back(&disposed); });

    view->dispose();
    view->dispose();
    EXPECT_THAT(reported, ElementsAre(view.get()));
    EXPECT_EQ(view->size(), (Point{4, 1}));
}

class GpuTreeTest : public testing::Test {
protected:
    GpuTreeTest()
    {
        // Maps x to 2x + 100 and y to 2y. The front image, at (5, 5) in its layer, therefore
        // starts at (110, 10) globally and is 20 wide.
        root->transform.scale(2, 2).translate(100, 0);
        root->addChild(back);
        root->addChild(layer);
        layer->transform.translate(5, 5);
        layer->addChild(front);
    }

    Ref<Texture> texture = Texture::fromBitmap(*bitmapOf({"."}, 10));
    Ref<GpuContainer> root = makeRef<GpuContainer>();
    Ref<GpuContainer> layer = makeRef<GpuContainer>();
    Ref<GpuImage> back = makeRef<GpuImage>(texture);
    Ref<GpuImage> front = makeRef<GpuImage>(texture);
};

TEST_F(GpuTreeTest, BoundsAndPointsConvertBetweenSpaces)
{
    EXPECT_EQ(front->getBounds(nullptr), (Rectangle{110, 10, 20, 20}));
    EXPECT_EQ(back->getBounds(front.get()), (Rectangle{-5, -5, 10, 10}));
    EXPECT_EQ(root->localBounds(), (Rectangle{0, 0, 15, 15}));
    EXPECT_EQ(front->localToGlobal({1, 1}), (Point{112, 12}));
    EXPECT_EQ(front->globalToLocal({112, 12}), (Point{1, 1}));

    // The root can no longer be inverted. Bounds in the root's own space must still come out, so
    // they cannot take the way through global coordinates and back.
    root->transform.scale(0, 0);
    EXPECT_EQ(front->getBounds(root.get()), (Rectangle{5, 5, 10, 10}));
}

TEST_F(GpuTreeTest, HitsGoByRectangleAloneAndMissWhatHasNoSize)
{
    front->alpha = 0;
    // None of these keeps an object from being hit; only its rectangle counts. The point (12, 2)
    // lies within the root's bounds of 15 by 15 but in neither image, so it hits nothing.
    front->visible = front->touchable = false;
    EXPECT_EQ(root->hitTest({7, 7}), front.get());
    EXPECT_EQ(root->hitTest({12, 2}), nullptr);
    EXPECT_THAT(root->getObjectsUnderPoint({114, 14}), ElementsAre(back.get(), front.get()));

    // Scaling also moves the layer's offset to x = 0, so the front image becomes a line through
    // (0, 7). Without a width it cannot be hit, and the image behind it is.
    layer->transform.scale(0, 1);
    EXPECT_EQ(root->hitTest({0, 7}), back.get());
}

TEST_F(GpuTreeTest, AChildHasOneParentAndIsNoAncestor)
{
    // Adding a child that has a parent moves it: the layer loses it.
    root->addChildAt(front, 0);
    EXPECT_THAT(layer->children(), IsEmpty());
    EXPECT_THAT(root->children(), ElementsAre(front, back, layer));
    // The layer is inside the root, so this would close a circle.
    EXPECT_THROW(layer->addChild(root), Error);
}

} // namespace
} // namespace dve::test
