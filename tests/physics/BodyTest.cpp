/*
 * Covers the spatial component that ties an entity to a body in the physics world: motion,
 * materials, collision shapes and hit tests. The component keeps its own descriptions and values,
 * from which the body is built on registration and again when shapes change. Lengths are in pixels
 * on the component's side and are divided by the manager's scale for the world. Positions are
 * checked after steps of a sixtieth of a second, so 60 pixels a second is one pixel a step.
 */
#include "PhysicsTest.h"
#include "engine/serialization/Serializer.h"
#include "physics/shapes/PolygonCollisionShape.h"
#include "rendering2D/renderers/DisplayObjectRenderer.h"
#include "support/SceneRig.h"

#include <functional>

namespace dve::test {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class BodyTest : public PhysicsTest {
protected:
    // The shape is fetched anew on each call, since a rebuild may replace it. at() throws when the
    // body has no shapes.
    const RigidShape& onlyShape() const { return *spatial->body()->shapes().at(0); }

    // Each test starts with this sensor, a circle of radius 10 at the origin.
    Ref<VeskSpatialComponent> spatial = sensor("bird", {});
};

TEST_F(BodyTest, IsBuiltFromMarkupAndSurvivesBeingWrittenOut)
{
    const auto deer = build(R"(<entity name="deer"><component type="VeskSpatialComponent" name="Spatial">
        <spatialManager entityName="Level" componentName="SpatialManager"/>
        <position><x>1270.75</x><y>100</y></position><linearVelocity><x>-300</x><y>120</y></linearVelocity>
        <bodyType>KINEMATIC</bodyType>
        <collisionShapes><_ type="PolygonCollisionShape"><shapeScale><x>2</x><y>0.5</y></shapeScale>
            <vertices><_><x>0</x><y>0</y></_><_><x>8</x><y>0</y></_><_><x>0</x><y>8</y></_></vertices>
        </_></collisionShapes></component></entity>)");
    const XmlNode saved = XmlNode::create("things");
    deer->serialize(saved);
    deer->destroy();
    spatial = build(saved.child("entity").toXmlString())->lookupComponentByType<VeskSpatialComponent>();

    manager->setGravity({0, 600});
    steps();
    // One step adds -300 / 60 = -5 and 120 / 60 = 2. The gravity set above does not show, because
    // a kinematic body moves by its velocity alone.
    EXPECT_EQ(spatial->position(), (Point{1265.75, 102}));
    // The shape's scale of (2, 0.5) makes 16 of the 8 in x and 4 of the 8 in y. The order of the
    // corners is left open.
    EXPECT_THAT(onlyShape().points(), UnorderedElementsAre(Point{0, 0}, Point{16, 0}, Point{0, 4}));
    EXPECT_EQ(manager->materialManager().getMaterial("Ice")->density, SurfaceMaterial::ice()->density);
}

TEST_F(BodyTest, WrittenValuesReadBackExactlyAtAnyScale)
{
    const Ref<IEntity> entity = spatial->owner();
    // Converting to world units and back can lose the last bit: in doubles, 1 / 49 * 49 falls just
    // short of 1. A written value must still read back as it was.
    for (const double scale : {1.0, 30.0, 49.0}) {
        manager->setScale(scale);
        spatial->setLinearVelocity({0, 60});
        spatial->setAngularVelocity(33);
        spatial->setY(0);
        steps();
        set(entity, "@Spatial.x", 950);
        steps();
        EXPECT_EQ(get(entity, "@Spatial.x").toString(), "950");
        // Two steps at 60 a second make 2. Writing x between them must not disturb y.
        EXPECT_NEAR(spatial->y(), 2, 1e-9);
        EXPECT_EQ(spatial->angularVelocity(), 33);
    }
    // Whole turns are dropped and the sign is kept: 725 - 720 = 5, and -370 + 360 = -10.
    for (const auto& [written, read] : {std::pair{370, 10}, {725, 5}, {-370, -10}}) {
        spatial->setRotation(written);
        EXPECT_EQ(spatial->rotation(), read);
        // A second read shows that reading does not alter the value.
        EXPECT_EQ(spatial->rotation(), read);
    }
}

TEST_F(BodyTest, IgnoresMotionThatIsNotFinite)
{
    spatial->setPosition({1, 2});
    // Such a number would spread through each later step of the body, so the setters drop it and
    // keep the last good value.
    for (const double bad : {notANumber, infinity}) {
        spatial->setX(bad);
        spatial->setRotation(bad);
        spatial->setLinearVelocity({bad, 0});
        spatial->setAngularVelocity(bad);
        steps();
    }
    EXPECT_EQ(spatial->position(), (Point{1, 2}));
    EXPECT_EQ(spatial->rotation(), 0);
}

TEST_F(BodyTest, ForcesMoveOnlyWhatIsDynamicAndFree)
{
    manager->setGravity({0, 600});
    spatial->setBodyType(&BodyTypeEnum::DYNAMIC);
    // The component's gravity is a force, so mass times 60 accelerates by 60. After 60 steps, one
    // second, the velocity has 60 from it and 600 from the world.
    spatial->setGravity({spatial->body()->mass() * 60, 0});
    steps(60);
    EXPECT_THAT(spatial->linearVelocity(), IsAbout(Point{60, 600}, 1e-6));

    const Point pinnedAt = spatial->position();
    // Pinning stops the movement but not the rotation: 10 steps at 60 degrees a second turn it by
    // 10. The next 10 steps, with rotation locked as well, add nothing.
    spatial->setCanMove(false);
    spatial->setAngularVelocity(60);
    steps(10);
    spatial->setCanRotate(false);
    steps(10);
    EXPECT_EQ(spatial->position(), pinnedAt);
    EXPECT_NEAR(spatial->rotation(), 10, 1e-9);
    EXPECT_THROW(spatial->setBodyType(nullptr), Error);
}

TEST_F(BodyTest, ComesBackFromStoredValuesAfterRemoval)
{
    const Ref<IEntity> entity = spatial->owner();
    spatial->setPosition({7, 8});
    // Removal takes away the body and the entry in the manager's list; the component itself lives
    // on through the fixture's reference.
    entity->removeComponent(spatial);
    EXPECT_THAT(manager->space()->bodies(), IsEmpty());
    EXPECT_THAT(manager->spatialObjectList(), IsEmpty());
    // Without a registration there is no body to build for, which is reported and not thrown.
    spatial->buildCollisionShapes();
    expectProblems("Cannot build collision shapes prior to registration.");

    entity->addComponent(spatial, "Spatial");
    // The new body starts from the position that the component kept, not from the origin.
    EXPECT_EQ(spatial->body()->position(), (Point{7, 8}));
    EXPECT_EQ(manager->spatialObjectList().size(), 1U);

    // Moving to another manager takes the component out of the old one's world and list.
    spatial->setSpatialManager(makeRef<BasicSpatialManager2D>().get());
    EXPECT_EQ(spatial->body(), nullptr);
    EXPECT_THAT(manager->spatialObjectList(), IsEmpty());
}

TEST_F(BodyTest, ShapesFollowTheirDescriptions)
{
    const auto circle = spatial->collisionShapes()[0].as<CircleCollisionShape>();
    circle->setPosition({5, 0});
    // A circle cannot be stretched, so it takes the root of the product of both factors: 8 * 0.5 =
    // 4 gives 2, and the radius 10 becomes 20. Its offset of 5 is not scaled.
    spatial->setCollisionShapeScale({8, 0.5});
    EXPECT_EQ(onlyShape().radius(), 20);
    EXPECT_EQ(onlyShape().points()[0], (Point{5, 0}));
    EXPECT_TRUE(spatial->body()->hasTag(CollisionShape::SENSORS()));

    spatial->setSize({100, 50});
    // A polygon without corners becomes the box of the size at this moment, 100 by 50. The later
    // size and the rebuild leave its corner at (50, 25).
    spatial->setCollisionShapes({makeRef<PolygonCollisionShape>()});
    spatial->setSize({2, 2});
    spatial->buildCollisionShapes();
    EXPECT_THAT(onlyShape().points(), testing::Contains(Point{50, 25}));
    // Being a sensor comes from the shape's description, and the polygon that replaced the circle
    // is none.
    EXPECT_FALSE(spatial->body()->hasTag(CollisionShape::SENSORS()));

    // With no descriptions at all the body still gets a box, of the present size of 2 by 2.
    spatial->setCollisionShapes({});
    EXPECT_THAT(onlyShape().points(), testing::Contains(Point{1, 1}));
}

TEST_F(BodyTest, AConcavePolygonBecomesItsHullAndAShapeOfNoKindIsSkipped)
{
    const auto dart = makeRef<PolygonCollisionShape>();
    // The corner (3, 5) lies inside the triangle of the other three, so the hull leaves it out.
    dart->setVertices({{0, 0}, {10, 5}, {0, 10}, {3, 5}});
    spatial->setCollisionShapes({makeRef<CollisionShape>(), dart});
    expectProblems("The collision shape has no area and is skipped. Only a circle or a polygon is built.");
    // The skipped shape leaves no gap, and the dart after it is still built as the body's first
    // shape.
    EXPECT_THAT(onlyShape().points(), UnorderedElementsAre(Point{0, 0}, Point{10, 5}, Point{0, 10}));
}

// Such a shape would meet nothing: the description and the body keep the shape that they had.
TEST_F(BodyTest, RefusesAChangeThatLeavesAShapeNoArea)
{
    const auto circle = spatial->collisionShapes()[0].as<CircleCollisionShape>();
    const auto line = makeRef<PolygonCollisionShape>();
    // Three points on one line enclose nothing. The triangle set next gives the refusals below a
    // valid state to fall back on.
    EXPECT_THROW(line->setVertices({{0, 0}, {1, 1}, {2, 2}}), RangeError);
    line->setVertices({{0, 0}, {1, 0}, {0, 1}});
    // The changes are kept as functions so that the same checks can follow each of them. The
    // polygon is not attached to the body yet, so its setter must refuse by itself.
    const std::vector<std::function<void()>> changes = {
        [&] { circle->setRadius(0); },
        [&] { circle->setRadius(-1); },
        [&] { circle->setRadius(notANumber); },
        [&] {
            circle->setPosition({notANumber, 0});
        },
        [&] {
            circle->setShapeScale({-1, 1});
        },
        [&] {
            spatial->setCollisionShapeScale({0, 0});
        },
        [&] {
            spatial->setCollisionShapeScale({1, notANumber});
        },
        [&] {
            line->setShapeScale({0, 1});
        },
    };
    for (const auto& change : changes) {
        EXPECT_THROW(change(), RangeError);
        // The checks cover values that the change did not aim at too, so a change applied halfway
        // would be noticed.
        EXPECT_EQ(onlyShape().radius(), 10);
        EXPECT_EQ(circle->radius(), 10);
        EXPECT_EQ(circle->position(), (Point{}));
        EXPECT_EQ(spatial->collisionShapeScale(), (Point{1, 1}));
        EXPECT_EQ(line->shapeScale(), (Point{1, 1}));
    }
    // Mirrored, a shape keeps its area.
    spatial->setCollisionShapeScale({-2, -2});
    EXPECT_EQ(onlyShape().radius(), 20);
    line->setShapeScale({-1, 1});
    spatial->setCollisionShapes({line});
    // The mirrored corner is at -1 and not at 2: the spatial's own scale of (-2, -2), still set,
    // does not act on a polygon.
    EXPECT_THAT(onlyShape().points(), UnorderedElementsAre(Point{0, 0}, Point{-1, 0}, Point{0, 1}));
}

// The world tells apart no less than a hundred-thousandth of its units, and holds nothing past a billion.
TEST_F(BodyTest, KeepsAPixelsShapeAndAMillionPixelsPlaceAtEitherBoundOfTheScale)
{
    const auto circle = spatial->collisionShapes()[0].as<CircleCollisionShape>();
    circle->setRadius(1);
    manager->setScale(VeskManagerComponent::coarsestScale);
    spatial->buildCollisionShapes();
    // The body's radius is in world units, the pixel divided by the scale. The rebuild after
    // setScale() brings the shape to the new units.
    EXPECT_EQ(onlyShape().radius(), 1 / VeskManagerComponent::coarsestScale);

    manager->setScale(VeskManagerComponent::finestScale);
    spatial->setPosition({1e6, -1e6});
    spatial->setLinearVelocity({-60, 0});
    steps();
    // At the other bound a million pixels is a very large world value, and a step of a single
    // pixel must still arrive exactly.
    EXPECT_EQ(spatial->position(), (Point{1e6 - 1, -1e6}));

    // Besides zero, a negative and the two that are not finite, 0.0009 and 100001 lie beyond the
    // bounds. A refusal leaves the scale as it was.
    for (const double refused : {0.0, -1.0, 0.0009, 100001.0, notANumber, infinity}) {
        EXPECT_THROW(manager->setScale(refused), RangeError) << refused;
        EXPECT_EQ(manager->scale(), VeskManagerComponent::finestScale);
    }
}

// At a coarser scale than a file's shapes were read for, a shape can still lose its area; it is then said.
TEST_F(BodyTest, SaysAShapeThatTheWorldsScaleLeavesNoArea)
{
    const auto circle = spatial->collisionShapes()[0].as<CircleCollisionShape>();
    // The radius is accepted at the present scale. It becomes too small when the coarser one
    // divides it, which shows at the rebuild and not in a setter.
    circle->setRadius(0.5);
    manager->setScale(VeskManagerComponent::coarsestScale);
    spatial->buildCollisionShapes();
    expectProblems("The collision shape has no area and is skipped. A collision circle needs");
    // The body is left without any shape, so onlyShape() would throw here.
    EXPECT_THAT(spatial->body()->shapes(), IsEmpty());
}

TEST_F(BodyTest, ANamedMaterialReplacesTheShapesOwnValues)
{
    CollisionShape& shape = *spatial->collisionShapes()[0];
    shape.setFriction(0.25);
    EXPECT_EQ(onlyShape().material().staticFriction, 0.25);
    shape.setMaterial("Felt");
    // No material of this name is registered yet. The shape then takes the values of a default
    // material and not its own friction of 0.25.
    EXPECT_EQ(onlyShape().material().staticFriction, makeRef<SurfaceMaterial>()->staticFriction);

    const auto felt = makeRef<MaterialVO>();
    felt->deserialize(XmlNode::parse("<m name='Felt'><staticFriction>3</staticFriction></m>"));
    manager->materialManager().addMaterial(felt->name.toName(), felt->material.get());
    // The rebuild looks the name up again and now finds the registered material.
    spatial->buildCollisionShapes();
    EXPECT_EQ(onlyShape().material().staticFriction, 3);
    EXPECT_EQ(onlyShape().material().rollingFriction, 0);
    // The seven include Felt, so six were there before.
    EXPECT_EQ(manager->materialManager().getAllmaterials().size(), 7U);
}

TEST_F(BodyTest, ARendererWithoutASizeLeavesTheSpatialsSize)
{
    spatial->setSize({30, 40});
    // The spatial is centred on its position, so 30 by 40 reaches 15 and 20 from the origin.
    EXPECT_TRUE(spatial->pointOccupied({14, 19}, nullptr, nullptr));
    const auto attached = addComponent<DisplayObjectRenderer>(spatial->owner(), "Renderer");
    // The first renderer added to the entity is taken for the point checks without being asked
    // for.
    EXPECT_EQ(spatial->spriteForPointChecks(), attached.get());

    const auto other = makeRef<DisplayObjectRenderer>();
    other->setSize(std::nullopt);
    spatial->setSpriteForPointChecks(other.get());
    // A renderer that has no size to offer must not wipe out the spatial's: the extents are still
    // 30 by 40 about the origin.
    EXPECT_EQ(spatial->worldExtents(), (Rectangle{-15, -20, 30, 40}));
    attached->setSize(Point{5, 6});
    spatial->setSpriteForPointChecks(attached.get());
    // A renderer with a size passes it on, and the spatial's 30 by 40 gives way to it.
    EXPECT_EQ(spatial->size(), (Point{5, 6}));
}

TEST_F(BodyTest, APointOfTheScreenMeetsWhatTheMovedAndZoomedSceneShowsThere)
{
    const SceneRig view;
    view.scene->setPosition({-30, 10});
    // The cap has to be raised first, or the zoom of 2 would be cut back to it.
    view.scene->maxZoom = 2;
    view.scene->setZoom(2);
    manager->setScale(2);
    // Without a renderer and a size, the body's shape decides; with one, the renderer's square counts too.
    spatial->setSize({});
    spatial->setPosition({100, 50});
    spatial->buildCollisionShapes();
    const auto shown = build(R"(<entity><component type="VeskSpatialComponent" name="Spatial">
        <spatialManager entityName="Level" componentName="SpatialManager"/>
        <position><x>200</x><y>50</y></position></component>
        <component type="BitmapShapeRendererG2D" name="Renderer">
            <scene componentReference="Scene" componentName="Scene0"/>
            <positionProperty>@Spatial.position</positionProperty>
            <isSquare>true</isSquare><isCircle>false</isCircle><size><x>20</x><y>20</y></size>
        </component></entity>)");
    auto& painted = componentOf<VeskSpatialComponent>(shown, "Spatial");
    frame();

    const struct {
        VeskSpatialComponent& spatial;
        Point hit, miss;
    } rows[] = {{*spatial, {105, 50}, {112, 50}}, {painted, {215, 65}, {195, 60}}};
    // The bird's circle at (100, 50) reaches x 110, so 105 hits and 112 misses. The painted square
    // has its upper left corner at (200, 50) and covers 20 each way, so (215, 65) hits, while 195
    // lies to its left.
    for (const auto& row : rows) {
        IScene2D* scene = view.scene.get();
        const Point screenHit = scene->transformWorldToScreen(row.hit);
        EXPECT_TRUE(row.spatial.pointOccupied(screenHit, nullptr, scene, true)) << row.hit;
        EXPECT_FALSE(
            row.spatial.pointOccupied(scene->transformWorldToScreen(row.miss), nullptr, scene, true));
        // The scene's shift and zoom make the screen's numbers differ from the world's. Without
        // the last argument they are read as world coordinates and miss.
        EXPECT_FALSE(row.spatial.pointOccupied(screenHit, nullptr, scene)) << "taken as a point of the world";
        EXPECT_TRUE(row.spatial.pointOccupied(row.hit, nullptr, scene));
    }
    // This spatial has neither a renderer nor a size, so a scene must be passed in. The painted
    // one can fall back on the scene that its renderer belongs to.
    EXPECT_FALSE(spatial->pointOccupied({105, 50}, nullptr, nullptr)) << "no scene to take it in";
    EXPECT_TRUE(painted.pointOccupied(view.scene->transformWorldToScreen({215, 65}), nullptr, nullptr, true))
        << "the renderer's scene";
}

} // namespace dve::test
