/*
 * Checks the component that owns the physics world: when the world is made, how frame time becomes
 * steps, what spatial queries and rays find, and how debug drawings appear. Tests of timing and
 * creation go through the engine's frames, while queries are called directly and must see changed
 * positions without a step. Positions and results are in pixels whatever the manager's scale,
 * which is why several tests set one.
 */
#include "PhysicsTest.h"
#include "physics/VeskDebugRenderer.h"
#include "rendering2D/displayScene/DisplayObjectScene.h"
#include "rendering2D/displayScene/SceneView.h"
#include "rendering2D/spatial/RayHitInfo.h"
#include "rendering2D/spatial/SimpleSpatialComponent.h"
#include "support/SceneRig.h"

namespace dve::test {

using testing::ElementsAre;
using testing::IsEmpty;

class ManagerTest : public PhysicsTest {
protected:
    /// The names of the entities that a query has appended to `found`.
    std::string names(bool answer)
    {
        // Ties a query's return value to its list: true exactly when something was appended. The
        // list is emptied below, so the next query starts afresh.
        EXPECT_EQ(answer, !found.empty());
        std::string joined;
        for (const auto& spatial : std::exchange(found, {}))
            joined += spatial.as<IEntityComponent>()->owner()->name().str() + ";";
        return joined;
    }

    SpatialList found;
};

// In this configuration there is no world until a body needs one, whereas the development fixture
// has one from the start.
class ShippingManagerTest : public PhysicsTest {
protected:
    ShippingManagerTest() : PhysicsTest(Configuration::Shipping) {}
};

TEST_F(ShippingManagerTest, TheWorldWaitsForTheFirstBody)
{
    manager->setWorldBounds({0, 0, 10, 10});
    frames(2);
    EXPECT_EQ(manager->space(), nullptr);

    const auto first = ball("first", {});
    EXPECT_EQ(first->body()->world(), manager->space());
    // Bounds set before the first body are used. Once the world exists, a new value is ignored.
    manager->setWorldBounds({});
    EXPECT_EQ(manager->worldBounds(), (Rectangle{0, 0, 10, 10}));
}

using FramePassTest = EngineTest;

TEST_F(FramePassTest, TheWorldStepsBeforeTheScenesThatCameFirst)
{
    const auto view = makeRef<SceneView>();
    build(R"(<entity name="Scene"><component type="DisplayObjectScene" name="Scene0">
        <sceneViewName>SceneView</sceneViewName></component></entity>)");
    // Added after the scene, so order of arrival alone would run the manager last.
    addComponent<VeskManagerComponent>(newEntity("Level"), "SpatialManager");
    const std::vector<std::string> order = sectionsRunIn("frame", [this] { ticks(); });
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), classOf<VeskManagerComponent>().name());
    EXPECT_EQ(order.back(), classOf<DisplayObjectScene>().name());
}

TEST_F(ManagerTest, StepsFollowScaledTimeAtTheStagesRate)
{
    // The world exists but has no body, so time does not advance in it.
    frames(10);
    EXPECT_EQ(manager->space()->elapsedTime(), 0);

    // Steps of 1/32 second are exact in binary, which allows the comparison below without a
    // tolerance.
    stage.setNominalFrameRate(32);
    sensor("flake", {});
    const struct {
        double timeScale, milliseconds, stepsSoFar;
    } rows[] = {{1, 500, 16}, {1, 10, 17}, {1, 10, 17}, {0, 500, 17}, {0.5, 500, 25}};
    for (const auto& row : rows) {
        loop().setTimeScale(row.timeScale);
        frame(row.milliseconds);
        EXPECT_EQ(manager->space()->elapsedTime() * 32, row.stepsSoFar);
    }
}

TEST_F(ManagerTest, ASpatialMayRegisterBeforeItsManagerIsAdded)
{
    // Replaces the fixture's manager with one that belongs to no entity yet, so the sensors
    // register with it first.
    manager = makeRef<VeskManagerComponent>();
    sensor("bird", {});
    sensor("egg", {});
    newEntity()->addComponent(manager, "SpatialManager");
    frames(2);
    EXPECT_THAT(events, ElementsAre("bird begin", "egg begin"));
}

TEST_F(ManagerTest, QueriesFindMovedBodiesAtOnceAndPlainSpatialsToo)
{
    manager->setScale(4);
    const auto egg = sensor("egg", {});
    const auto rock = ball("rock", {}, BodyTypeEnum::STATIC);
    egg->setCollisionType(makeRef<ObjectType>("Egg"));
    rock->setCollisionType(makeRef<ObjectType>("Rock"));
    addComponent<SimpleSpatialComponent>(newEntity("button"), "Spatial")->setSpatialManager(manager.get());
    egg->setPosition({300, 0});
    rock->setPosition({315, 0});

    // No step has run since the moves. x = 307 lies in the egg, which spans 290 to 310, and in the
    // rock, which spans 305 to 325.
    EXPECT_EQ(names(manager->getObjectsUnderPoint({307, 0}, &found)), "egg;rock;");
    EXPECT_EQ(names(manager->getObjectsUnderPoint({307, 0}, &found, rock->collisionType())), "rock;");
    EXPECT_TRUE(manager->getObjectsUnderPoint({300, 0}, nullptr));
    // The egg's edge is at 290: a radius of 11 reaches 291, while 9 stops at 289.
    EXPECT_EQ(names(manager->queryCircle({280, 0}, 11, nullptr, found)), "egg;");
    EXPECT_EQ(names(manager->queryCircle({280, 0}, 9, nullptr, found)), "");
    // The nearest corner, (292, 8), is 11.3 pixels from the egg's centre, beyond its radius of 10.
    EXPECT_EQ(names(manager->queryRectangle({280, 8, 12, 12}, nullptr, found)), "")
        << "only the bounds overlap";
    EXPECT_EQ(names(manager->getObjectsInRec({0, 0, 295, 5}, found)), "egg;button;");

    // The sliver ends at 287, short of the egg. A rectangle this thin is grown by 5 pixels on each
    // side, in the caller's own variable, and so reaches 292. The 12 by 12 one above was not
    // grown.
    Rectangle sliver{286, 0, 1, 30};
    EXPECT_EQ(names(manager->queryRectangle(sliver, nullptr, found)), "egg;");
    EXPECT_EQ(sliver, (Rectangle{281, -5, 11, 40}));

    egg->body()->userData = nullptr;
    // A body without its spatial still counts as a hit but adds nothing to the list, so names()
    // would reject this answer.
    EXPECT_TRUE(manager->queryCircle({280, 0}, 11, nullptr, found));
    expectProblems("queryCircle - Body user data must contain spatialComponent!");
}

TEST_F(ManagerTest, ARayHitsTheFirstShapeThatItEnters)
{
    manager->setScale(2);
    sensor("around the start", {});
    // Made before the nearer one, so that order of creation cannot decide the hit.
    ball("far", {90, 0});
    const auto near = sensor("near", {50, 0});
    const auto hit = makeRef<RayHitInfo>();
    // The ray starts inside a shape and leaves it, which is no hit, and the result stays
    // untouched.
    EXPECT_FALSE(manager->castRay({}, {0, 100}, nullptr, hit.get()));
    EXPECT_FALSE(hit->position);

    ASSERT_TRUE(manager->castRay({}, {100, 0}, nullptr, hit.get()));
    EXPECT_EQ(hit->hitObject.get(), near.get());
    // The time is the fraction of the ray covered: the circle at 50 is entered at 40 of 100
    // pixels.
    EXPECT_NEAR(hit->time, 0.4, 1e-9);
    EXPECT_THAT(*hit->position, IsAbout(Point{40, 0}, 1e-9));
    EXPECT_THAT(*hit->normal, IsAbout(Point{-1, 0}, 1e-9));
}

TEST_F(ManagerTest, VisualDebuggingDrawsOnTheStage)
{
    sensor("flake", {100, 100});
    manager->setDebugLayerPosition({50, 0});
    manager->setVisualDebugging(true);
    // Holding the drawing keeps it readable after the manager has let go of it.
    const Ref<DisplayObject> drawing = manager->debugDrawer();
    EXPECT_EQ(drawing->parent(), &stage);
    EXPECT_THAT(drawing->contentBounds().center(), IsAbout(Point{150, 100}, 0.01));

    manager->setVisualDebugging(false);
    steps();
    EXPECT_TRUE(drawing->contentBounds().isEmpty());
    EXPECT_EQ(manager->debugDrawer(), nullptr);
}

TEST_F(ManagerTest, TheDebugRendererDrawsInPixelsOnceItHasAView)
{
    EXPECT_EQ(addComponent<VeskDebugRenderer>(newEntity(), "Debug")->displayObject(), nullptr);
    expectProblems("onAdd - Debug renderer scene is not set!");
    const auto viewless = makeRef<VeskDebugRenderer>();
    const auto viewlessOwner = newEntity();
    viewless->setScene(addComponent<DisplayObjectSceneG2D>(viewlessOwner, "Scene").get());
    viewlessOwner->addComponent(viewless, "Debug");
    EXPECT_EQ(viewless->displayObject(), nullptr);
    viewlessOwner->destroy();

    const SceneRig sceneRig;
    manager->setScale(2);
    sensor("flake", {});
    const auto renderer = addComponent<VeskDebugRenderer>(newEntity(), "Debug");
    // The drawing is made all the same, although only a display-list scene can show it.
    expectProblems("Debug renderer scene is not set!", "nothing that this kind of scene can show");
    renderer->spatialManager = manager;
    frames(2);
    // The circle is 20 pixels wide whatever the scale, and the line adds one.
    EXPECT_NEAR(renderer->displayObject()->contentBounds().width, 21, 0.01) << "with the line's thickness";
    renderer->setEnabled(false);
    frame();
    EXPECT_TRUE(renderer->displayObject()->contentBounds().isEmpty());
}

} // namespace dve::test
