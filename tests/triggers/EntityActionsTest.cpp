/*
 * Runs the actions that spawn, destroy and find entities, as parts of rules and triggers built
 * from markup. A spawn test defines a template, builds a subject whose trigger holds the action,
 * fires it and inspects the entity found in the trigger's lastReturn. The find tests lay out a
 * small world first and let a child action append each hit to a string on the subject, so one
 * comparison checks both the hits and their order. Destruction is followed through the trace that
 * the probes leave.
 */
#include "engine/core/levels/TemplateManager.h"
#include "engine/core/objects/DVGroup.h"
#include "engine/core/objects/NameManager.h"
#include "rendering2D/spatial/SimpleSpatialComponent.h"
#include "support/RulesTest.h"
#include "support/SceneRig.h"

namespace dve::test {
namespace {

using namespace markup;

class EntityActionsTest : public RulesTest {
protected:
    using RulesTest::RulesTest;

    // The further fields are appended as finished markup, so a test can add whatever the action
    // reads without a parameter here.
    static std::string spawning(std::string_view name, std::string_view fields = "")
    {
        return item("SpawnEntity", field("entityName", name) + std::string(fields));
    }
    // The layer of 3 differs from the 0 that a spawn without a layer ends with, and the renderer
    // follows the Spatial of its own entity.
    static void defineBall()
    {
        define("<template name='Ball'>" + component("SimpleSpatialComponent", "Spatial") +
               component("SpriteRenderer", "Renderer",
                         field("layerIndex", "3") + field("positionProperty", "@Spatial.position")) +
               component("DataComponent", "Data") + "</template>");
    }
    // Each call fires the trigger again and so makes a new entity. Where a test lists several
    // actions, the spawn stands last, because lastReturn is what is read here.
    Ref<IEntity> spawned()
    {
        fire();
        return get("@Trigger.lastReturn").as<IEntity>();
    }

    // The factory is registered as "CB_" plus the name that the action asks for, and no template
    // is called Flake. It is told not to initialize the entity, yet the component is registered at
    // the end: the spawn has completed what the factory left open. Two fixtures call this, so that
    // both configurations are held to the same behaviour.
    void expectCallbackToBeUsed()
    {
        DVE::templateManager().registerEntityCallback("CB_Flake", [](Text, Text, bool initialize) {
            EXPECT_FALSE(initialize);
            const Ref<IEntity> made = allocateEntity();
            addComponent<SimpleSpatialComponent>(made, "Spatial");
            return made;
        });
        buildTrigger(spawning("Flake", field("positionXExp", "7") + field("relativeToEntity", "true")));
        const auto flake = spawned();
        ASSERT_TRUE(flake);
        EXPECT_EQ(get(flake, "@Spatial.x"), Value(7));
        EXPECT_EQ(get(flake, "@Spatial.isRegistered"), Value(true));
    }
};

TEST_F(EntityActionsTest, SpawnsJoinOneGroupUnderTheTemplatesAliasAndLeaveTheTemplateAlone)
{
    defineBall();
    const std::string stored = DVE::templateManager().getXML("Ball").toXmlString();
    // The subject's Data.x is 0 here, so the first expression gives 0 + 5 = 5. The direction of
    // -12.9 tells cutting off from rounding: the spawn ends at -12, not at -13.
    buildTrigger(spawning("Ball", field("positionXExp", "Self.Data.x + 5") + field("directionExp", "-12.9")));
    const auto first = spawned();
    const auto second = spawned();

    ASSERT_TRUE(first && second && first != second);
    // Spawns stay nameless and carry the template's name as their alias, so two of them can exist
    // side by side.
    EXPECT_TRUE(second->name().empty());
    EXPECT_EQ(second->alias(), "Ball");
    EXPECT_EQ(second->owningGroup(), first->owningGroup());
    EXPECT_EQ(second->owningGroup(), DVE::lookup("SpawnedEntities"));
    EXPECT_EQ(get(second, "@Spatial.x"), Value(5));
    EXPECT_EQ(get(second, "@Spatial.rotation"), Value(-12));
    // The template says layer 3, but the action gives no layer and the spawn ends on 0.
    EXPECT_EQ(get(second, "@Renderer.layerIndex"), Value(0));
    // Position, rotation and layer must be set on the spawn's own copy. Were they written to the
    // stored XML, later spawns would start from the changed values.
    EXPECT_EQ(DVE::templateManager().getXML("Ball").toXmlString(), stored);
}

TEST_F(EntityActionsTest, ASpawnCanBeNamedPlacedRelativelyAndGivenData)
{
    defineBall();
    // With relativeToEntity the subject's own place is added: x is 100 + 10 = 110, y stays 50 as
    // no offset is given, and the rotation is 30 + 15 = 45. The name expression joins text and
    // number to "Ball1". The power of 4 exists on the subject's Data alone, so finding it on the
    // spawn shows that the fields were carried over.
    buildSubject(
        component("SimpleSpatialComponent", "Spatial",
                  pointXml("position", 100, 50) + field("rotation", "30")) +
            trigger("fire", spawning("Ball", field("relativeToEntity", "true") + field("positionXExp", "10") +
                                                 field("directionExp", "15") +
                                                 field("newEntityNameExp", "'Ball' + 1") +
                                                 field("dataComponentName", "Data") +
                                                 field("dataComponentReference", "@Data"))),
        typed("power", "int", "4"));
    fire();
    EXPECT_EQ(get("#Ball1.Spatial.position").asPoint(), Point(110, 50));
    EXPECT_EQ(get("#Ball1.Spatial.rotation"), Value(45));
    EXPECT_EQ(get("#Ball1.Data.power"), Value(4));
}

TEST_F(EntityActionsTest, FailedSpawnsAreLogged)
{
    defineBall();
    // One action has no name, one names an unknown template, and the last points its data at a
    // Spatial. That last one still returns a Ball, as a failure to pass data on is reported
    // without giving up the spawn.
    buildTrigger(
        item("SpawnEntity") + spawning("Nothing") +
        spawning("Ball", field("dataComponentName", "Spatial") + field("dataComponentReference", "@Data")));
    EXPECT_TRUE(spawned());
    // A template that nothing has is said where the file names it, as the action is built.
    expectProblems("line 1, entity Subject: the spawn makes nothing: no entity or template is named Nothing",
                   "needs to be an entity name", "no Data Components found");
}

TEST_F(EntityActionsTest, ATemplateThatIsOnlyACallbackSpawnsInDevelopmentToo)
{
    expectCallbackToBeUsed();
}

// Changes the configuration alone and inherits the helpers. The tests written for the base fixture
// are not repeated for this one.
struct ShippingEntityActionsTest : EntityActionsTest {
    ShippingEntityActionsTest() : EntityActionsTest(Configuration::Shipping) {}
};

// A modder's change to the level's template takes in the shipping game too; a factory serves only what no
// file has.
TEST_F(ShippingEntityActionsTest, TheLevelsTemplateGoesBeforeTheCallback)
{
    defineBall();
    // Both a template and a factory answer to Ball here. The factory fails the test if it is
    // called at all, and the entity it returns just satisfies the signature.
    DVE::templateManager().registerEntityCallback("CB_Ball", [](Text, Text, bool) {
        ADD_FAILURE() << "The factory was used for a template of the level.";
        return allocateEntity();
    });
    buildTrigger(spawning("Ball", field("positionXExp", "4")));
    const auto ball = spawned();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->alias(), "Ball");
    EXPECT_EQ(get(ball, "@Spatial.x"), Value(4));
    EXPECT_EQ(get(ball, "@Renderer.layerIndex"), Value(0));
    // Flake has no template, so here the factory does have to serve, in the same configuration
    // that passed it over for Ball.
    expectCallbackToBeUsed();
}

TEST_F(EntityActionsTest, ABulletComesFromTheEntitysSpawner)
{
    // The alias differs from the template's name, so the lookup below succeeds through the alias.
    // SpawnBullet itself names no spawner or template: both come from the component on the
    // subject.
    define("<template name='Ball' alias='Bullet'/>");
    buildSubject(component("SpawnerComponent", "FireBallSpawner", field("templateName", "Ball")) +
                 trigger("fire", item("SpawnBullet")));
    fire();
    EXPECT_TRUE(DVE::lookupEntity("Bullet"));
}

TEST_F(EntityActionsTest, DestroyingTheEntityEndsItsRule)
{
    // In a trace "a" is a run of the probe and "~a" its end. The probe after the destruction never
    // runs, yet it ends with the entity, which gives "~b" without a "b".
    buildSubject(rule("", probe("a") + item("DestroyAction") + probe("b")));
    EXPECT_EQ(traceOfTicks(2), "a ~a ~b");
    EXPECT_TRUE(subject->destroyed());
}

TEST_F(EntityActionsTest, AGroupCanBeDestroyedAgainAndAgainButNeverTheRoot)
{
    defineBall();
    const auto destroying = [](std::string_view group) {
        return item("DestroyAction", field("deleteGroup", "true") + field("groupName", group));
    };
    // The subject must survive the request to destroy RootGroup, or the next round could not fire.
    // Each round also destroys the group of the round before, so the new spawn has to bring
    // SpawnedEntities back, and the count stays at 1 instead of growing to 3.
    buildTrigger(destroying("RootGroup") + destroying("SpawnedEntities") + spawning("Ball"));
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(spawned());
        EXPECT_EQ(DVE::nameManager().lookupByAlias("Ball")->size(), 1U);
    }
}

/// Entities on the x axis, and a child action that appends what was found to "@Data.log".
class FindActionsTest : public RulesTest {
protected:
    // The spatial manager comes first because the entities refer to it by name. They are built as
    // c, a, b, d, which is neither the order of their names nor that of their distances, so the
    // results show which order a search follows.
    FindActionsTest()
    {
        build(entity("World", component("BasicSpatialManager2D", "Space")));
        place("c", "Bird", 40, "<_>Prey</_>");
        place("a", "Bird", 20, "<_>Prey</_><_>Fast</_>");
        place("b", "Deer", 30, "<_>Prey</_>");
        place("d", "Bird", 90, "<_>Tree</_>");
    }

    static std::string spatialAt(double x, std::string_view types)
    {
        return component("SimpleSpatialComponent", "Spatial",
                         pointXml("position", x, 0) + pointXml("size", 2, 2) +
                             field("objectMask", field("typeNames", types)) +
                             "<spatialManager componentReference='World' componentName='Space'/>");
    }
    static void place(std::string_view name, std::string_view alias, double x, std::string_view types)
    {
        build(fmt::format("<entity name='{}' alias='{}'>{}</entity>", name, alias, spatialAt(x, types)));
    }
    // The key is read from CurrentActionData, where the search publishes the current hit while the
    // child runs.
    static std::string noting(std::string_view key)
    {
        return assign("@Data.log", fmt::format("Self.Data.log + Game.CurrentActionData.{}", key));
    }

    // The subject stands at 0 and is Prey itself, so a search can come upon its own entity. The
    // log is a String that starts as ":", which makes numbers append as text and leaves a lone ":"
    // when nothing is found.
    void buildSearch(std::string_view type, const std::string& fields, const std::string& child)
    {
        buildSubject(spatialAt(0, "<_>Prey</_>") +
                         trigger("fire", item(type, fields + asField("action", child))),
                     typed("log", "String", ":"));
    }
    // Builds the subject anew for each search, so no log carries over from the case before.
    std::string search(std::string_view type, const std::string& fields,
                       const std::string& child = noting("foundEntity.name"))
    {
        buildSearch(type, fields, child);
        fire();
        return get("@Data.log").toString();
    }

    const std::string birds = field("entityAliasName", "Bird");
    const std::string prey = field("objectTypeName", "Prey");
    const std::string around = field("spatialReference", "@Spatial");
};

TEST_F(FindActionsTest, FindsByAliasAndByExactType)
{
    // No criterion at all finds nothing. A type has to match the whole mask: a is Prey and Fast,
    // so the search for Prey leaves it out, and of the birds that are Prey just c remains.
    // "closest" finds nothing here, as the action is given no place to measure from.
    const std::pair<std::string, const char*> cases[] = {{"", ":"},
                                                         {birds, ":cad"},
                                                         {prey, ":Subjectbc"},
                                                         {birds + prey, ":c"},
                                                         {birds + field("searchMode", "closest"), ":"}};
    for (const auto& [fields, expected] : cases)
        EXPECT_EQ(search("FindObjectAction", fields), expected) << fields;
    EXPECT_THAT(search("FindObjectAction", birds + field("searchMode", "random")),
                testing::AnyOf(":a", ":c", ":d"));
}

TEST_F(FindActionsTest, FindsOthersWithinHalfTheDistance)
{
    // In contrast to the search above, a mask with further types counts, so a is found, and the
    // searcher leaves itself out. The distance is a full width: 40, read from c, reaches 20 to
    // either side and finds a alone, while 200 reaches 100 and takes in d at 90.
    const std::pair<std::string, const char*> cases[] = {
        {prey, ":cab"},
        {prey + field("sortByClosest", "true"), ":abc"},
        {prey + field("searchMode", "closest"), ":a"},
        {prey + field("searchDistanceReference", "#c.Spatial.x"), ":a"},
        {prey + birds, ":ca"},
        {birds + field("searchDistanceReference", "200"), ":cad"}};
    for (const auto& [fields, expected] : cases)
        EXPECT_EQ(search("FindObjectInRangeAction", around + fields), expected) << fields;
    // The distances come in the order of the hits: c at 40, a at 20, b at 30.
    EXPECT_EQ(search("FindObjectInRangeAction", around + prey, noting("foundSpatialDistance")), ":402030");

    // What a search published must not outlive its entity, so the shared data is looked at through
    // another one.
    subject->destroy();
    EXPECT_THAT(get(DVE::lookupEntity("a"), "#Game.CurrentActionData").object()->memberNames(),
                testing::IsEmpty());
    search("FindObjectInRangeAction", field("spatialReference", "@Data") + prey);
    expectProblems("on entity [Subject] is not pointing to a Spatial object");
}

TEST_F(FindActionsTest, AChildMayDestroyCandidatesOrTheSearcher)
{
    // Joins two actions into one, since a search takes a single child.
    const auto pair = [](const std::string& first, const std::string& second) {
        return item("GroupTriggerAction", field("actionsList", first + second));
    };
    const auto doomed = makeRef<DVGroup>();
    doomed->initialize("Doomed");
    // The birds are visited as c, a, d. The child destroys the group of a while c is being
    // handled, so a is still a candidate at that moment and has to be skipped when its turn comes.
    DVE::lookup("a")->setOwningGroup(doomed.get());
    const std::string purge =
        item("DestroyAction", field("deleteGroup", "true") + field("groupName", "Doomed"));
    EXPECT_EQ(search("FindObjectAction", birds, pair(noting("foundEntity.name"), purge)), ":cd");

    // Three entities are in range, but the first hit destroys the searcher. A single "p" shows
    // that the search stops there.
    buildSearch("FindObjectInRangeAction", around + prey, pair(probe("p"), selfDestruction()));
    fire();
    EXPECT_EQ(takeTrace(), "p ~p");
}

} // namespace
} // namespace dve::test
