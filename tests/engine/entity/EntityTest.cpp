/*
 * Follows entities and their components from creation to destruction, together with the names,
 * aliases, groups, sets and property paths that lead to them. The first tests use a probe
 * component that writes each hook into a shared string, so one comparison checks both which hooks
 * ran and in what order. The naming tests check that lookups, expressions and the name manager
 * agree after renames and removals. The path tests read and write through one entity with a data
 * component and check which faults are reported and which stay silent.
 */
#include "engine/components/DataComponent.h"
#include "engine/components/TickedComponent.h"
#include "engine/core/objects/DVGroup.h"
#include "engine/core/objects/DVSet.h"
#include "engine/core/objects/NameManager.h"
#include "support/EngineTest.h"

namespace dve::test {
namespace {

/// Writes its hooks into a trace, and lets a test act from inside them.
struct Probe : TickedComponent {
    // Keeps only a reference, so the string must outlive the probe.
    explicit Probe(std::string& trace) : trace(trace) {}

    // The hook of the base class runs first, so a step started from run() finds the base already
    // up to date. The marks in the trace are + for added, - for removed, ~ for reset and ! for a
    // tick.
    void onAdd() override { TickedComponent::onAdd(), run("+"); }
    void onRemove() override { TickedComponent::onRemove(), run("-"); }
    void onReset() override { run("~"); }
    void onTick(double) override { run("!"); }

    void run(const std::string& hook)
    {
        trace += hook + name().str();
        // The step leaves the map before it runs, so it runs only once even if it sets off the
        // same hook again. A step may also destroy the probe, so nothing may use the members after
        // it.
        if (const auto step = std::exchange(once[hook], nullptr))
            step();
    }

    std::string& trace;
    // Keyed by the mark alone, without the name of the component.
    std::map<std::string, std::function<void()>> once;
};

struct Traced {
    std::string trace;
};

// The trace comes first, so that it outlives the components that the runtime's end removes.
class EntityTest : protected Traced, public EngineTest {
protected:
    // On an entity that is not initialized yet the probe only waits; its hooks begin when
    // initialize() runs.
    Ref<Probe> addProbe(const Ref<IEntity>& entity, Name name)
    {
        const auto probe = makeRef<Probe>(trace);
        entity->addComponent(probe, name);
        return probe;
    }

    std::string takeTrace() { return std::exchange(trace, {}); }
};

TEST_F(EntityTest, HooksRunInOrderOverAnEntitysLife)
{
    const auto entity = allocateEntity();
    const auto a = addProbe(entity, "a");
    addProbe(entity, "b");
    a->once["+"] = [&] { addProbe(entity, "c"); };
    entity->initialize("Bird");
    // c is added from inside the adding of a, yet comes after b, which was already waiting. The
    // reset runs once, after all three are in.
    EXPECT_EQ(takeTrace(), "+a+b+c~a~b~c");

    entity->removeComponent(entity->lookupComponentByName("b"));
    // Removing a component also resets those that stay.
    EXPECT_EQ(takeTrace(), "-b~a~c");

    a->once["~"] = [&] { addProbe(entity, "d"); };
    entity->reset();
    // The addition made during the reset waits until the running pass has reached c. Then d is
    // added and a second pass resets all three, so a and c appear twice.
    EXPECT_EQ(takeTrace(), "~a~c+d~a~c~d");

    entity->destroy();
    EXPECT_EQ(takeTrace(), "-a-c-d");
    EXPECT_EQ(entity->Self()->members().size(), 0U);
}

TEST_F(EntityTest, AnEntityMayDestroyItselfInsideItsOwnTickOrDestruction)
{
    // A weak reference, so that nothing here keeps the entity alive and the last check can prove
    // that it was freed.
    Weak<IEntity> entity = newEntity();
    addProbe(entity.lock(), "a")->once["!"] = [&] { entity->destroy(); };
    addProbe(entity.lock(), "b");
    // Destroys the entity a second time while its destruction is under way, which must neither
    // recurse nor remove anything twice.
    entity->eventDispatcher().addEventListener(IEntity::DESTROYED_EVENT, [&] { entity->destroy(); });
    trace.clear();
    ticks(2);
    // b has no tick mark: once a has destroyed the entity, the rest of the same tick passes b by.
    EXPECT_EQ(trace, "!a-a-b");
    EXPECT_FALSE(entity);
}

TEST_F(EntityTest, APendingComponentThatGoesLeavesTheLoopAndCanBeAddedAgain)
{
    const auto entity = allocateEntity();
    const auto removed = addProbe(entity, "a"), destroyed = addProbe(entity, "b");
    // Both probes ask for ticks before they are really added, so removing one and destroying the
    // entity of the other must take them out of the loop again.
    removed->setRegisterForTicks(true);
    destroyed->setRegisterForTicks(true);
    entity->removeComponent(removed);
    entity->destroy();
    ticks();
    // Not even a minus appears, since a component that was never added is not told of a removal.
    EXPECT_EQ(trace, "");

    // The wish to be ticked survives the first entity: the probe gets its tick under its new name.
    EXPECT_TRUE(newEntity()->addComponent(destroyed, "c"));
    ticks();
    EXPECT_EQ(trace, "+c~c!c");
}

TEST_F(EntityTest, ComponentNamesStayUnique)
{
    const auto entity = newEntity("Bird");
    const auto a = addComponent<DataComponent>(entity, "A");
    addComponent<DataComponent>(entity, "B");
    // Three refusals follow: a component that has an owner already, a second one named A, and a
    // rename to a name in use. None may change the entity, so the rename to Z below still starts
    // from a valid state.
    EXPECT_FALSE(entity->addComponent(a, "C"));
    EXPECT_FALSE(entity->addComponent(makeRef<DataComponent>(), "A"));
    a->changeName("B");
    expectProblems("The component C already has an owner. (Bird)", "with name A already exists",
                   "with name B already exists");

    a->changeName("Z");
    EXPECT_EQ(entity->lookupComponentByName("Z"), a);
    entity->removeComponent(a);
    // Neither the first name nor the later one may linger once the component has been removed.
    EXPECT_THAT(entity->Self()->memberNames(), testing::ElementsAre("B"));
}

TEST_F(EntityTest, TheNewestNamesakeKeepsItsNameWhateverOlderOnesDo)
{
    const auto renamed = newEntity("Twin"), destroyed = newEntity("Twin"), newest = newEntity("Twin");
    // Two warnings for three entities, since the first one found the name free.
    expectProblems("the name Twin already exists", "the name Twin already exists");
    // The older two no longer hold the name, so renaming or destroying them must not remove the
    // entry of the newest.
    renamed->changeName("Other");
    destroyed->destroy();
    EXPECT_EQ(DVE::lookupEntity("Twin"), newest);
    EXPECT_EQ(GlobalExpEntities().getMember("Twin"), Value(newest->Self()));
    // The name is taken, so the manager offers it with a number added.
    EXPECT_EQ(DVE::nameManager().validateName("Twin"), "Twin1");

    // Initializing again under another name has to release the old one in the lookup and in the
    // expressions alike.
    newest->initialize("Again");
    EXPECT_EQ(DVE::lookup("Twin"), nullptr);
    EXPECT_FALSE(GlobalExpEntities().hasMember("Twin"));
}

TEST_F(EntityTest, AnAliasPassesFromItsFirstUnnamedHolderToTheNewestLeft)
{
    const auto first = newEntity({}, "Egg"), second = newEntity({}, "Egg"), named = newEntity("Blue", "Egg");
    // The loop order is the expected succession. The first unnamed holder keeps the alias until it
    // is destroyed; then it goes to named, the newest left, and at last to second.
    for (const auto& holder : {first, named, second}) {
        EXPECT_EQ(DVE::lookupEntity("Egg"), holder);
        holder->destroy();
    }
    EXPECT_EQ(DVE::nameManager().lookupByAlias("Egg"), nullptr);
}

TEST_F(EntityTest, GroupsDestroyNewestFirstAndSetsOnlyWhenCleared)
{
    const auto group = makeRef<DVGroup>();
    const auto kept = makeRef<DVSet>(), cleared = makeRef<DVSet>();
    group->initialize();
    for (const char* name : {"a", "b", "c"}) {
        const auto entity = newEntity(name);
        entity->setOwningGroup(group.get());
        addProbe(entity, name);
        kept->add(entity.get());
    }
    cleared->add(DVE::lookupEntity("b"));
    trace.clear();

    // Clearing a set destroys what is in it, so b goes here and drops out of the other set as
    // well, which leaves two.
    cleared->clear();
    EXPECT_EQ(kept->length(), 2);
    kept->destroy();
    EXPECT_THROW(kept->add(group.get()), Error);
    // Still only b: destroying a set leaves its members alive, and adding to it afterwards throws.
    EXPECT_EQ(takeTrace(), "-b");
    group->destroy();
    // The group destroys its remaining members in reverse order, c before a.
    EXPECT_EQ(takeTrace(), "-c-a");
}

class PathTest : public EngineTest {
protected:
    PathTest()
    {
        data->setMember("lives", 3);
        data->setMember("home", Point{1, 2});
    }

    // Declared before data, whose initializer needs the entity; members are initialized in this
    // order.
    Ref<IEntity> bird = newEntity("Bird");
    Ref<DataComponent> data = addComponent<DataComponent>(bird, "Data");
};

TEST_F(PathTest, ReachesComponentsMembersAndNestedMembers)
{
    set(bird, "@Data.home.x", "7");
    // @ starts at a component of the entity itself, # at any named one. The text "7" written above
    // comes back as a number. If the last name is missing on the component, the component itself
    // is returned; if it is missing on a nested value, the result is null.
    const std::pair<const char*, Value> cases[] = {
        {"@Data", data},
        {"@Data.lives", 3},
        {"#Bird.Data.home.x", 7},
        {"@Data.missing", data},
        {"@Data.home.missing", nullptr},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(get(bird, path), expected) << path;

    set(bird, "@Data.missing", 1);
    // The only problem in this test, so the reads with a missing last name above raised none.
    expectProblems("Property [missing] not found on [[object DataComponent]]!");
}

TEST_F(PathTest, AnUnresolvedReadWarnsAndAnUnresolvedWriteIsSilent)
{
    const std::pair<const char*, const char*> cases[] = {
        {"@Nope.x", "[#Bird] Could not resolve component named 'Nope' for property '@Nope.x'"},
        {"#Nope.Data", "Could not resolve named object named 'Nope'"},
        {"#RootGroup.Data", "Could not find component 'Data' on named entity 'RootGroup'"},
        {"#Bird", "Could not find component 'null' on named entity 'Bird'"},
        {"@Data.nope.x", "Could not resolve property 'nope' for property reference '@Data.nope.x'"},
        {"-100", "Started with '-' for property '-100'"},
    };
    // The write goes first and must add nothing, because exactly one warning, that of the read, is
    // expected afterwards. The read falls back to the given default.
    for (const auto& [path, warning] : cases) {
        set(bird, path, 1);
        EXPECT_EQ(bird->getProperty(makeRef<PropertyReference>(path), "default"), Value("default"));
        expectProblems(warning);
    }
}

/// A compared path must lead all the way; one read in play only where a class of fixed members leaves no
/// hope.
TEST_F(PathTest, AFaultInPlayIsOnlyWhatAClassOfFixedMembersLacks)
{
    data->setMember("page", toValue(XmlNode::parse("<page><a/></page>")));
    // home is a Point, whose members are fixed, so z is a fault in both uses. A data component or
    // an XML node may still gain the missing member, and an entity or component may appear later,
    // so in play these pass.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // The path, its fault when compared, and in play.
        {"@Data.lives", "", ""},
        {"@Data.home.z", "the member home has no member z", "the member home has no member z"},
        {"@Data.missing", "the component Data has no member missing", ""},
        {"@Data.missing.x", "the component Data has no member missing", ""},
        {"@Data.page.b", "the member page has no member b", ""},
        {"@Nope.x", "its entity has no component Nope", ""},
        {"#Nobody.Data.x", "no entity or template is named Nobody", ""},
    };
    for (const auto& [path, compared, inPlay] : cases) {
        const auto reference = makeRef<PropertyReference>(path);
        EXPECT_EQ(reference->faultFrom(*bird, PathUse::Compared), compared) << path;
        EXPECT_EQ(reference->faultFrom(*bird, PathUse::InPlay), inPlay) << path;
    }
}

TEST_F(PathTest, ACachedPathFollowsEntitiesReassignmentsAndRemovals)
{
    const auto other = newEntity();
    const auto otherData = addComponent<DataComponent>(other, "Data");
    otherData->setMember("lives", 9);
    const auto lives = makeRef<PropertyReference>("@Data.lives");
    // One reference serves two entities in turn: 3 from the bird, then 9 from the other. What it
    // has cached for one must not answer for the other.
    EXPECT_EQ(bird->getProperty(lives), Value(3));
    EXPECT_EQ(other->getProperty(lives), Value(9));

    const auto throughMember = makeRef<PropertyReference>("#Bird.Data.peer.lives");
    // First the component is its own peer, then the other one takes its place, so the same
    // reference must give 3 and then 9. The second assignment also ends the cycle made by the
    // first.
    for (const auto& peer : {data, otherData}) {
        data->setMember("peer", peer);
        EXPECT_EQ(bird->getProperty(throughMember), peer->getMember("lives"));
    }

    // The path still remembers this component. Once it has been removed, the read must give null
    // and a warning, not the old 9.
    other->removeComponent(otherData);
    EXPECT_EQ(other->getProperty(lives), Value(nullptr));
    expectProblems("with cached reference");
}

} // namespace
} // namespace dve::test
