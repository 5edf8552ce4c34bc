/*
 * Runs the level manager against small level files in a temporary folder and checks which events
 * it sends, which entities exist afterwards and which problems are reported. The usual path is
 * start, which writes and loads a descriptor, then settle, which lets the loads finish and returns
 * the recorded events as one string. Comparing that whole string checks order, number and level of
 * the events together. Files that must be malformed, or that are needed as bundles, are served
 * from memory through assets.
 */
#include "engine/core/levels/LevelManager.h"
#include "engine/resource/ResourceManager.h"
#include "engine/resource/XMLResource.h"
#include "engine/resource/bundle/ExternalResourceManager.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace dve::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LevelTest : public EngineTest {
protected:
    // Records the type and level of each event in the order of arrival. Every level file X holds
    // an entity XThing and a group X that refers to it, so a lookup of XThing tells whether group
    // X was built.
    LevelTest()
    {
        for (const char* type :
             {"ready", "levelPreUnload", "levelUnloaded", "levelPreLoad", "levelLoaded", "levelFailedLoad"})
            levels.addEventListener(type, [this](Event& event) {
                _events += fmt::format("{} {}; ", event.type(), event.getMember("level"));
            });

        assets.path = _folder.path();
        for (const char* name : {"Shared", "A", "B"})
            _folder.write(fmt::format("{}.dvelevel", name),
                          fmt::format("<things><entity name='{0}Thing'/><group name='{0}'><objectReference "
                                      "name='{0}Thing'/></group></things>",
                                      name));
        _folder.write("notes.txt", "hello");
    }

    // An initial level of -1 makes the manager ready without loading a level, which lets a test
    // make the first request itself.
    void start(std::string_view descriptions, int initialLevel)
    {
        _folder.write("levels.xml", fmt::format("<levels>{}</levels>", descriptions));
        levels.load("levels.xml", initialLevel);
    }

    /// Lets the loads end, and gives the events since the last call.
    std::string settle()
    {
        ticks(10);
        // Emptying the record here keeps the events of one step out of the comparison for the
        // next.
        return std::exchange(_events, {});
    }

    // Both levels name the Shared file and group, so a change between them has something to keep
    // as well as something to drop.
    static constexpr const char* twoLevels = R"(
        <level index="0"><file filename="Shared.dvelevel"/><file filename="A.dvelevel"/><group name="Shared"/><group name="A"/>
          <resource filename="notes" filelocation="notes.txt" type="com.dorvik.engine.resource::DataResource"/></level>
        <level index="1" name="Second"><file filename="Shared.dvelevel"/><file filename="B.dvelevel"/><group name="Shared"/><group name="B"/></level>)";

    LevelManager& levels = DVE::levelManager();

private:
    TemporaryFolder _folder;
    std::string _events;
};

TEST_F(LevelTest, AChangeOfLevelKeepsWhatIsSharedUnlessForced)
{
    start(twoLevels, 0);
    EXPECT_EQ(settle(), "ready -1; levelPreLoad 0; levelLoaded 0; ");
    // Weak references tell an entity that was kept from one that was built again under the same
    // name: after the forced load the old SharedThing is gone, yet a lookup finds a new one.
    const Weak<IEntity> shared = DVE::lookupEntity("SharedThing");
    const Weak<IEntity> first = DVE::lookupEntity("AThing");
    ASSERT_TRUE(shared && first);

    levels.loadNextLevel();
    EXPECT_EQ(settle(), "levelPreUnload 0; levelUnloaded 0; levelPreLoad 1; levelLoaded 1; ");
    EXPECT_TRUE(shared && !first && DVE::lookup("BThing"));

    levels.loadLevel(1, true);
    settle();
    EXPECT_TRUE(!shared && DVE::lookup("SharedThing"));

    levels.unloadCurrentLevel();
    EXPECT_EQ(settle(), "levelPreUnload 1; levelUnloaded 1; ");
    // Unloading takes away the templates of the level's files too, and not just the entities built
    // from them.
    EXPECT_FALSE(DVE::templateManager().getXML("BThing"));
}

// The second request comes before the first has loaded anything. Were Shared taken as present
// because level 0 names it too, level 1 would lack it. Level 0 is still announced as unloaded,
// although no levelPreLoad was sent for it.
TEST_F(LevelTest, ARequestThatSupersedesAnotherGetsAllThatItNeeds)
{
    start(twoLevels, -1);
    settle();
    levels.loadLevel(0);
    levels.loadLevel(1);
    EXPECT_EQ(settle(), "levelPreUnload 0; levelUnloaded 0; levelPreLoad 1; levelLoaded 1; ");
    EXPECT_TRUE(DVE::lookup("SharedThing") && DVE::lookup("BThing") && !DVE::lookup("AThing"));
}

// One of the level's files is already loaded by another caller, and a file that the level does not
// name is loading at the same time. Neither may upset the count of files that the level waits for,
// or it would finish too early, twice or not at all.
TEST_F(LevelTest, ALevelCountsExactlyItsOwnFiles)
{
    start(twoLevels, -1);
    DVE::resourceManager().load<XMLResource>("A.dvelevel");
    settle();
    DVE::templateManager().loadFile("B.dvelevel");
    levels.loadLevel(0);
    EXPECT_EQ(settle(), "levelPreLoad 0; levelLoaded 0; ");
    EXPECT_TRUE(DVE::lookup("AThing") && DVE::lookup("SharedThing"));
}

// A failure has to count as an end of waiting, otherwise the level would hang. Each
// levelFailedLoad is followed by further loading, and group A is built from the one good file.
// Failed bundles show up among the reports, the other faults among the problems.
TEST_F(LevelTest, ALevelCompletesAfterFailedFilesAndBundles)
{
    assets.serve("broken.dvelevel", "<things>");
    start(
        R"(<level><resource filename="one.xml" external=""/><resource filename="two.xml" external=""/><resource filename="three.xml" external=""/>
             <resource filename="odd.kind"/><file/><file filename="broken.dvelevel"/><file filename="A.dvelevel"/><group name="A"/></level>)",
        0);
    EXPECT_EQ(settle(), "ready -1; levelFailedLoad 0; levelFailedLoad 0; levelFailedLoad 0; levelFailedLoad "
                        "0; levelPreLoad 0; levelLoaded 0; ");
    EXPECT_TRUE(DVE::lookup("AThing"));
    EXPECT_THAT(takeProblems(),
                testing::AllOf(Contains(HasSubstr("odd.kind")),
                               Contains(HasSubstr("the file is left out: it has no filename")),
                               Contains(HasSubstr("Resource broken.dvelevel failed"))));
    EXPECT_THAT(takeReports(), testing::Each(HasSubstr("The bundle")));
}

TEST_F(LevelTest, ALevelThatNamesAGroupThatNoFileHoldsSaysSoAndBuildsNoneOfItsGroups)
{
    start(R"(<level><file filename="Shared.dvelevel"/><file filename="A.dvelevel"/>
               <group name="Shared"/><group name="Nope"/><group name="A"/></level>)",
          0);
    EXPECT_EQ(settle(), "ready -1; levelPreLoad 0; levelLoaded 0; ");
    EXPECT_FALSE(DVE::lookup("SharedThing") || DVE::lookup("AThing"));
    EXPECT_THAT(takeProblems(), testing::ElementsAre(HasSubstr(
                                    "/levels.xml, line 2, group Nope: level 0 cannot be built: no level file "
                                    "holds a group named Nope, only Shared, A")));
}

TEST_F(LevelTest, ABundleThatMustWaitForAnotherCallersGoesNextAndTheLevelFilesAfterIt)
{
    assets.serve("pack.xml", "<bundle/>");
    assets.serve("other", "<bundle/>");
    start(
        R"(<level><resource filename="pack.xml" external="true"/><file filename="A.dvelevel"/><group name="A"/></level>)",
        -1);
    settle();
    // This load is under way when the level asks for its own bundle, so pack.xml has to wait its
    // turn and A.dvelevel has to wait for pack.xml.
    ExternalResourceManager::instance().load("other");
    levels.loadLevel(0);
    EXPECT_EQ(settle(), "levelPreLoad 0; levelLoaded 0; ");
    EXPECT_TRUE(ExternalResourceManager::instance().isLoaded("pack.xml") && DVE::lookup("AThing"));
}

// The empty event strings show that not even ready is sent after a missing or malformed
// descriptor. The same manager must then accept a good one, so a failed attempt may leave nothing
// behind that blocks the next.
TEST_F(LevelTest, ADescriptorThatCannotBeReadLeavesTheManagerUnstarted)
{
    levels.load("absent.xml", 0);
    EXPECT_EQ(settle(), "");
    expectProblems("Resource absent.xml failed to load",
                   "Load - Failed to load level descriptions file absent.xml!");

    assets.serve("broken.xml", "<levels><level>");
    levels.load("broken.xml", 0);
    EXPECT_EQ(settle(), "");
    expectProblems("Resource broken.xml failed to load",
                   "Failed to load level descriptions file broken.xml!");
    EXPECT_THAT(takeMessages(), Contains(HasSubstr("Got type error parsing XML: ")));

    start(twoLevels, 0);
    EXPECT_EQ(settle(), "ready -1; levelPreLoad 0; levelLoaded 0; ");
}

// The huge index checks that levels are kept by index and not in a list with gaps: there are 3
// levels, not two billion. Clearing in between makes sure that the second text comes from what was
// read back.
TEST_F(LevelTest, AWrittenDescriptorReadsBackTheSame)
{
    start(std::string(twoLevels) + "<level index='2000000000'/>", -1);
    settle();
    const auto print = [&] {
        const XmlNode root = XmlNode::create("levels");
        levels.serialize(root);
        return root.toXmlString();
    };
    const std::string written = print();
    levels.clear();
    expectProblems("No level is loaded.");
    levels.deserialize(XmlNode::parse(written));
    EXPECT_EQ(print(), written);
    EXPECT_EQ(levels.getlevelIndexByName("Second"), 1);
    EXPECT_EQ(levels.levelCount(), 3);
}

// Neither child has an index, and the entity's file ends up in level 0. The component tag stands
// three times, in two parents, but one message is expected for it.
TEST_F(LevelTest, AFileOfAnotherKindReadAsTheDescriptorNamesEachUnknownTagOnce)
{
    levels.deserialize(
        XmlNode::parse("<things><template><component/><component/><resource/></template>"
                       "<entity><component/><resource/><file filename='kept.dvelevel'/></entity>"
                       "</things>"));
    expectProblems("line 1, a template without a name: component is left out: a level holds only file, "
                   "group and resource entries",
                   "line 1, a template without a name: the resource is left out: it has no filename");
    EXPECT_EQ(*levels.getlevelFiles(0), std::vector<std::string>{"kept.dvelevel"});
    settle();
}

} // namespace
} // namespace dve::test
