/*
 * Exercises the 2D spatial component together with the manager that answers queries about it:
 * movement by velocity, the link to a renderer, query filters and result lists, and removal. The
 * fixture gives each test its own manager and a helper that puts a box into it as a component of a
 * new entity. Several expectations sit exactly on box edges, where left and top count as inside
 * and right does not.
 */
#include "rendering2D/renderers/DisplayObjectRenderer.h"
#include "rendering2D/spatial/BasicSpatialManager2D.h"
#include "rendering2D/spatial/SimpleSpatialComponent.h"
#include "support/EngineTest.h"
#include "support/SceneRig.h"

namespace dve::test {
namespace {

using namespace testing;

class SpatialTest : public EngineTest {
protected:
    Ref<SimpleSpatialComponent> place(const Rectangle& box, const char* type = nullptr)
    {
        const auto spatial = makeRef<SimpleSpatialComponent>();
        // Position is the centre of the box, so {90, 95, 20, 10} is placed at (100, 100).
        spatial->setPosition(box.center());
        spatial->setSize(box.size());
        spatial->setObjectMask(type ? makeRef<ObjectType>(type) : nullptr);
        spatial->setSpatialManager(manager.get());
        newEntity()->addComponent(spatial, "Spatial");
        return spatial;
    }

    Ref<BasicSpatialManager2D> manager = makeRef<BasicSpatialManager2D>();
};

TEST_F(SpatialTest, PositionIsACopyWhileSizeAndVelocityAreLive)
{
    const auto spatial = place({90, 95, 20, 10});
    set(spatial->owner(), "@Spatial.position.x", 7);
    set(spatial->owner(), "@Spatial.size.y", 30);
    set(spatial->owner(), "@Spatial.linearVelocity.x", 30);
    spatial->setAngularVelocity(60);
    // Two ticks at 30 units a second move x from 100 to 102, and 60 degrees a second turn it by 4,
    // so a tick is 1/30 second. Writing 7 to position.x changed only a copy.
    ticks(2);
    loop().setTimeScale(0);
    ticks(2);

    EXPECT_EQ(spatial->worldExtents(), (Rectangle{92, 85, 20, 30}));
    EXPECT_DOUBLE_EQ(spatial->rotation(), 4);
    EXPECT_TRUE(spatial->pointOccupied({92, 85}, nullptr, nullptr));
    EXPECT_FALSE(spatial->pointOccupied({112, 100}, nullptr, nullptr));
}

TEST_F(SpatialTest, AttachesOnlyToARendererThatFollowsIt)
{
    const std::pair<const char*, bool> cases[] = {{"@Spatial.position", true},
                                                  {"", true},
                                                  {"@Spatial2.position", false},
                                                  {"#Other.Spatial.position", false}};
    for (const auto& [path, attaches] : cases) {
        const auto entity =
            build(fmt::format(R"(<entity><component type="SimpleSpatialComponent" name="Spatial"/>
            <component type="DisplayObjectRenderer" name="R"><positionProperty>{}</positionProperty></component>
            </entity>)",
                              path));
        EXPECT_EQ(get(entity, "@Spatial.spriteForPointChecks").isObject(), attaches) << path;
    }
}

TEST_F(SpatialTest, QueriesFilterByBoxAndMaskAndAppend)
{
    const auto tree = place({8, 8, 10, 10}, "Tree");
    const auto plain = place({18, 8, 10, 10});
    const ObjectType trees("Tree");

    SpatialList found;
    EXPECT_FALSE(manager->queryRectangle({0, 0, 8, 50}, nullptr, found));
    EXPECT_TRUE(manager->queryRectangle({0, 0, 50, 50}, &trees, found));
    // The corner (8, 8) lies about 11.3 from the origin, beyond the radius of 10 but inside the
    // square around the circle, and tree is found.
    EXPECT_TRUE(manager->queryCircle({0, 0}, 10, nullptr, found));
    EXPECT_THAT(found, ElementsAre(tree, tree));
    // This query leaves out what the list already holds and is true only when it adds something,
    // unlike the two above, which listed tree twice.
    EXPECT_TRUE(manager->getObjectsInRec({0, 0, 50, 50}, found));
    EXPECT_FALSE(manager->getObjectsInRec({0, 0, 50, 50}, found));
    EXPECT_THAT(found, ElementsAre(tree, tree, plain));

    found.clear();
    // x = 18 is the right edge of tree and the left edge of plain, so only plain holds the point.
    EXPECT_TRUE(manager->getObjectsUnderPoint({18, 8}, &found));
    EXPECT_THAT(found, ElementsAre(plain));
    EXPECT_FALSE(manager->getObjectsUnderPoint({18, 8}, nullptr, &trees));
}

TEST_F(SpatialTest, LeavesItsManagerWhenMovedOrDestroyed)
{
    const auto spatial = place({0, 0, 10, 10});
    const auto other = makeRef<BasicSpatialManager2D>();
    spatial->setSpatialManager(other.get());
    EXPECT_FALSE(manager->getObjectsUnderPoint({5, 5}, nullptr));
    EXPECT_TRUE(other->getObjectsUnderPoint({5, 5}, nullptr));

    spatial->owner()->destroy();
    EXPECT_FALSE(other->getObjectsUnderPoint({5, 5}, nullptr));
    // Destruction already took the component out, so a second removal logs a problem and does not
    // throw.
    other->removeSpatialObject(*spatial);
    expectProblems("The object was not found in this spatial manager.");
}

} // namespace
} // namespace dve::test
