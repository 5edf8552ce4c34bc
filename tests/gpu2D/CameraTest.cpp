/*
 * Checks the arithmetic that turns a camera's target, offset, easing, bounds, zoom and rotation
 * into the position of the scene's root. The camera has no root to move, so the tests read its
 * proxy after an explicit update.
 */
#include "gpu2D/scene/CameraG2D.h"
#include "platform/display/Sprite.h"
#include "support/EngineTest.h"

namespace dve::test {
namespace {

using namespace testing;

class CameraTest : public EngineTest {
protected:
    Point rootAfterUpdate()
    {
        camera->update();
        return {camera->camProxy().x, camera->camProxy().y};
    }

    Ref<CameraG2D> camera = makeRef<CameraG2D>(nullptr);
};

TEST_F(CameraTest, JumpsOntoItsTargetAndThenEasesAfterIt)
{
    const auto target = makeRef<PointObject>(Point{100, 100});
    camera->setUp(target.get(), Point{10, 20}, {}, Point{0.25, 0.05});
    // The first update jumps: the root is offset minus target, 10 - 100 and 20 - 100.
    EXPECT_EQ(rootAfterUpdate(), (Point{-90, -80}));
    target->value = {200, 200};
    // Easing covers a quarter of the 100 across and a twentieth down, so the root moves by 25 and
    // 5.
    EXPECT_EQ(rootAfterUpdate(), (Point{-115, -85}));
    EXPECT_EQ(camera->camPos(), (Point{115, 85}));

    camera->setManualPosition(Point{10, 20});
    EXPECT_EQ(camera->target(), nullptr);
    EXPECT_EQ(rootAfterUpdate(), Point());
}

TEST_F(CameraTest, BoundsHoldBackTheViewButNotTheGhostTarget)
{
    camera->bounds = Rectangle{0, 0, 2000, 1000};
    camera->setManualPosition(Point{500, 300});
    // The numbers fit a view of 1920 by 1080. It can scroll 2000 - 1920 = 80 across, but not down,
    // as the bounds are only 1000 high.
    EXPECT_EQ(rootAfterUpdate(), (Point{-80, 0}));
    EXPECT_EQ(camera->ghostTarget(), (Point{500, 300}));

    const auto sprite = makeRef<Sprite>();
    camera->renderDebug(*sprite);
    EXPECT_TRUE(sprite->graphics().covers({2400, 1300})) << "the view as it is wished for";
    EXPECT_TRUE(sprite->graphics().covers({100, 500})) << "the clamped view";
    EXPECT_FALSE(sprite->graphics().covers({40, 500}));

    camera->setRestrictZoom(true);
    EXPECT_EQ(rootAfterUpdate(), (Point{-80, 0}));
    camera->setAllowZoom(true);
    camera->update();
    // 1080 / 1000 is the zoom at which the bounds fill the view's height.
    EXPECT_DOUBLE_EQ(camera->getZoom(), 1.08);
}

TEST_F(CameraTest, ZoomsAndRotatesAboutTheOffsetOnceAllowed)
{
    EXPECT_THAT([this] { camera->zoom(2); },
                ThrowsMessage<Error>(HasSubstr("please set allowZoom to true.")));
    EXPECT_THAT([this] { camera->rotate(1); },
                ThrowsMessage<Error>(HasSubstr("please set allowRotation to true.")));
    EXPECT_THAT([] { makeRef<Camera>(nullptr)->zoomFit(1, 1); },
                ThrowsMessage<Error>(EndsWith(" cannot zoomFit.")));

    camera->setAllowZoom(true);
    camera->setAllowRotation(true);
    camera->zoomFit(960, 1080);
    camera->rotate(std::numbers::pi);
    camera->rotationEasing = 0.5;
    camera->zoomEasing = 1;
    camera->offset = Point{30, 40};
    camera->setManualPosition(Point{100, 0});
    // Half of the half turn is 90 degrees and the zoom is 2, so (100, 0) lands at (0, 200) and the
    // root's y is 40 - 200 = -160.
    EXPECT_LT((rootAfterUpdate() - Point{30, -160}).length(), 1e-9);
    EXPECT_LT((camera->pointFromLocal({30, 40}) - Point{100, 0}).length(), 1e-9);

    camera->setAllowZoom(false);
    EXPECT_EQ(camera->camProxy().scale, 1);
}

} // namespace
} // namespace dve::test
