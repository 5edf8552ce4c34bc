/*
 * Checks the engine's static facade and its helpers, from start-up, logging and profiling to type
 * bits, wildcards and angles. The `FacadeTest` cases run in a started engine, `StartupTest`
 * performs the start itself, and the `DVUtil` cases need no engine at all. Logged problems and
 * messages are collected by the rig and taken by the test that caused them.
 */
#include "engine/DVUtil.h"
#include "engine/core/OrderedArray.h"
#include "engine/core/input/InputManager.h"
#include "engine/core/objects/ObjectTypeManager.h"
#include "engine/debug/Logger.h"
#include "engine/debug/Profiler.h"
#include "engine/serialization/SchemaGenerator.h"
#include "platform/display/Sprite.h"
#include "platform/stage/DeviceInfo.h"
#include "platform/stage/Stage.h"
#include "support/EngineTest.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"

#include <sys/socket.h>
#include <sys/un.h>

namespace dve::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Keeps each message as one string, so that level, reporter, text and order are compared in a
// single expectation.
struct ListAppender : Object, ILogAppender {
    void addLogMessage(const std::string& level, const std::string& reporter,
                       const std::string& message) override
    {
        lines.push_back(fmt::format("{}|{}|{}", level, reporter, message));
    }

    std::vector<std::string> lines;
};

using StartupTest = PlatformTest;

TEST_F(StartupTest, StartsOnceFromTheStageAndThenDeliversTheQueuedLog)
{
    const auto log = makeRef<ListAppender>();
    const auto main = makeRef<Sprite>();
    // Registering a listener early does not deliver anything yet: messages wait in a queue until
    // the start succeeds, and then arrive in the order they were logged.
    Logger::registerListener(log);
    // The text is a format string even without arguments, so the doubled braces come out single in
    // the expected line.
    Logger::warn(main.get(), "early", "{{braces}}");
    // Neither leaving a section that was not entered nor timing one before the managers exist may
    // throw.
    Profiler::exit("nothing open");
    {
        const Profiler::Section beforeAnyManager("early");
    }
    // The main sprite is not on the stage yet. The refused start must leave the queue undelivered
    // and a later start possible.
    EXPECT_THROW(DVE::startup(main.get()), Error);
    EXPECT_THAT(log->lines, ElementsAre());

    stage.addChild(main);
    DVE::startup(main.get());
    // A second start is refused, and the two lines expected below show that it delivers nothing
    // again.
    EXPECT_THROW(DVE::startup(main.get()), Error);
    EXPECT_THAT(
        log->lines,
        ElementsAre("WARNING|Sprite|early - {braces}",
                    "MESSAGE|com.dorvik.engine::DVE|Kavora (DVE Fork) - source - plain - application"));
}

TEST(Shipping, TheLoggerDropsEverything)
{
    // The fixtures are not used because this case needs a rig in the shipping configuration.
    EngineRig rig(EngineRig::Configuration::Shipping);
    Logger::error(nullptr, "method", "text");
    EXPECT_THAT(rig.takeProblems(), ElementsAre());
}

using FacadeTest = EngineTest;

TEST_F(FacadeTest, FindsChildrenDepthFirstAndRefusesMismatchedOrMissingState)
{
    const auto named = [](const char* name, std::initializer_list<Ref<DisplayObject>> children = {}) {
        const auto sprite = makeRef<Sprite>();
        sprite->setName(name);
        for (const auto& child : children)
            sprite->addChild(child);
        return sprite;
    };
    // Both sprites are named x. The tree is a > b > x, followed by a second x directly under the
    // main class, so a depth-first search meets `deep` first, while a breadth-first one would
    // return `later`.
    const Ref<DisplayObject> deep = named("x"), later = named("x");
    DVE::mainClass()->addChild(named("a", {named("b", {deep})}));
    DVE::mainClass()->addChild(later);
    EXPECT_EQ(DVE::findChild("x"), deep);
    // The search includes the object it starts from.
    EXPECT_EQ(DVE::findChild("x", later.get()), later);
    EXPECT_EQ(DVE::findChild("missing"), nullptr);

    // An address without a double slash has no host and gives the placeholder, an empty host stays
    // empty, and a port stays part of the host.
    const std::pair<const char*, const char*> addresses[] = {
        {"app:/", "[unknown]"},
        {"https://games.example/q/main", "games.example"},
        {"file://", ""},
        {"http://host:8080", "host:8080"}};
    for (const auto& [url, host] : addresses) {
        DeviceInfo::instance().applicationUrl = url;
        EXPECT_EQ(DVE::getHostingDomain(), host) << url;
    }

    // Each push saves the quality it replaces: HIGH is saved under LOW, then LOW under MEDIUM. The
    // pops bring back LOW and then HIGH, and a third finds nothing saved.
    DVE::pushStageQuality("LOW");
    DVE::pushStageQuality("MEDIUM");
    DVE::popStageQuality();
    EXPECT_EQ(DVE::mainStage().quality, "LOW");
    DVE::popStageQuality();
    EXPECT_EQ(DVE::mainStage().quality, "HIGH");
    EXPECT_THROW(DVE::popStageQuality(), Error);

    // The refusal must leave the current group as it was, which is the root.
    EXPECT_THROW(DVE::setCurrentGroup(nullptr), Error);
    EXPECT_EQ(DVE::currentGroup(), DVE::rootGroup());
    EXPECT_THROW(DVE::defineWithXML(XmlNode::parse("<entity/>")), Error);
}

TEST_F(FacadeTest, TheProfilerReportsWhatRanWhilePWasHeld)
{
    // Recording goes on while P is down. `inner` is the innermost open section, so leaving `other`
    // is an error, and because both sections stay open the ticks find the profiler away from its
    // root.
    DVE::inputManager().simulateKeyDown(InputKey::P.keyCode());
    Profiler::enter("left open");
    Profiler::enter("inner");
    EXPECT_THROW(Profiler::exit("other"), Error);
    ticks(3);
    expectProblems("Not at root!");

    // The tick after the release writes the report. Its Tick row counts 3, the ticks run while P
    // was held, so the reporting tick is not included.
    DVE::inputManager().simulateKeyUp(InputKey::P.keyCode());
    ticks();
    // No time passes inside a stepped frame, so every share is a division by zero.
    EXPECT_THAT(takeMessages(),
                Contains(fmt::format("{:<50}3       0.00    0.00    0.0     0       0       ", "   +Tick")));
}

TEST_F(FacadeTest, TheSchemaGoesToALocalEditorOrFailsOnce)
{
    const TemporaryFolder folder;
    // Points the local connection at a new folder where nothing listens, so the first attempt has
    // to fail.
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    SchemaGenerator::instance().generateSchema();
    frame();
    expectProblems("Schema generation failed!");

    // The unnamed members are zeroed and at most one byte less than the array is copied, so the
    // path stays terminated; `copy` adds no terminator itself.
    sockaddr_un address{.sun_family = AF_UNIX};
    LocalConnection::socketPath("_SchemaConnection")
        .string()
        .copy(address.sun_path, sizeof address.sun_path - 1);
    const int editor = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(editor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // From here the system accepts connections and buffers their data, so this single thread can
    // let the frame send first and call `accept` afterwards.
    listen(editor, 1);
    DVE::registerType(classOf<ObjectType>());
    SchemaGenerator::instance().generateSchema();
    frame();

    const int link = accept(editor, nullptr, nullptr);
    std::string received(1 << 16, '\0');
    // Does not wait for more, so the whole schema has to be sent by the end of the one frame
    // above.
    received.resize(recv(link, received.data(), received.size(), MSG_DONTWAIT));
    close(link);
    close(editor);
    EXPECT_THAT(received, testing::AllOf(StartsWith("[\"OnSchemaReceived\",\"START\",\"\"]\n"),
                                         HasSubstr("editAs"), testing::EndsWith("\"END\",\"\"]\n")));
}

TEST_F(FacadeTest, TypeNamesGetBitsInOrderOfUseAndTheEmptyOrLateOnesNone)
{
    ObjectTypeManager& types = DVE::objectTypeManager();
    const auto egg = makeRef<ObjectType>("Egg");
    // Given as Tree, Egg but listed as Egg, Tree: Egg received its bit first, through `egg`, and
    // names are listed by bit.
    const auto both = makeRef<ObjectType>(std::vector<std::string>{"Tree", "Egg"});
    EXPECT_THAT(both->typeNames(), ElementsAre("Egg", "Tree"));
    // An overlap needs one shared bit, while a match needs the same set, so Tree with Egg overlaps
    // Egg but does not match it.
    EXPECT_TRUE(types.doTypesOverlap(egg.get(), both.get()));
    EXPECT_FALSE(types.doesTypeMatch(both.get(), "Egg"));
    EXPECT_EQ(types.getType(""), 0U);
    // Egg already has a bit, and a name cannot be given another.
    EXPECT_THROW(types.registerFlag(9, "Egg"), Error);

    // With bit 31 taken, no bit is left for a new name. `Late` therefore gets none, and not even
    // the wildcard overlaps it.
    types.registerFlag(31, "Last");
    EXPECT_EQ(makeRef<ObjectType>("Last")->typeName(), "Last");
    EXPECT_FALSE(ObjectType::wildcard().overlaps(makeRef<ObjectType>("Late").get()));
}

TEST_F(FacadeTest, InsertingIntoAnOrderedArrayMovesLaterEntriesUp)
{
    OrderedArray list;
    // p goes to 0 and q to 1; then x is put at 1 and pushes q to 2, which gives p, x, q.
    for (const auto& [item, index] : {std::pair{"p", 0}, {"q", 1}, {"x", 1}})
        OrderedArrayUtils::insertItemInArray(list, item, index);
    EXPECT_EQ(DVUtil::dumpObjectToLogger(nullptr, &list, 1), "\t[0] => p\n\t[1] => x\n\t[2] => q\n");
}

TEST_F(FacadeTest, DumpingACycleEnds)
{
    const auto inner = DynamicObject::of({});
    const auto outer = DynamicObject::of({{"inner", inner}});
    // Closes the loop from `inner` back to `outer`. The dump names `back` without opening it,
    // which is what ends the recursion.
    inner->setMember("back", outer);
    DVUtil::dumpObjectToLogger(nullptr, outer);
    EXPECT_THAT(takeMessages(),
                ElementsAre("[inner] => [object Object] {\n\t[back] => [object Object]\n}\n"));
    // Breaks the loop, since two objects that hold each other are not freed by counting
    // references.
    inner->members().clear();
}

TEST_F(FacadeTest, WeightedPicksFollowTheirWeights)
{
    // With weights 0 and 5 no draw may land on the first item. When the weights add up to 0 the
    // first item is returned, and with no items the result is null.
    const Value items[] = {"never", "always"};
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(DVUtil::selectRandomWeightedItem(items, std::array{0, 5}), items[1]);
    EXPECT_EQ(DVUtil::selectRandomWeightedItem(items, std::array{0, 0}), items[0]);
    EXPECT_EQ(DVUtil::selectRandomWeightedItem({}, {}), Value(nullptr));
}

TEST(DVUtil, AnglesUnwrapAndRotatedBoundsFollowTheCorner)
{
    // A whole turn is added or taken away: 540 - 360 = 180, -190 + 360 = 170, 190 - 360 = -170.
    // Both ends of the range are kept, so -180 does not become 180.
    for (const auto& [angle, unwrapped] : {std::pair{540, 180}, {-190, 170}, {190, -170}, {-180, -180}})
        EXPECT_EQ(DVUtil::unwrapDegrees(angle), unwrapped);
    // The short way from 170 to -170 crosses the seam and is 20, not -340.
    EXPECT_EQ(DVUtil::getDegreesShortDelta(170, -170), 20);
    // The box turns about its corner (10, 20). A quarter turn sends its width of 4 down and its
    // height of 2 to the left, so it spans x 8 to 10 and y 20 to 24. The tolerance absorbs the
    // rounding of the sine and cosine.
    const Rectangle bounds = DVUtil::createAABB(10, 20, 4, 2, std::numbers::pi / 2);
    EXPECT_LT((bounds.topLeft() - Point{8, 20}).length() + (bounds.size() - Point{2, 4}).length(), 1e-9);
    // This turns the opposite way to the box above: (1, 0) goes to y = -1.
    EXPECT_NEAR(DVUtil::rotatePoint({1, 0}, std::numbers::pi / 2).y, -1, 1e-9);
}

TEST(DVUtil, TextsAreMatchedEscapedAndTrimmed)
{
    // A question mark stands for one character or none, a star for any run that does not cross a
    // line break, and a dot only for itself.
    const std::tuple<const char*, const char*, bool> matches[] = {
        {"ac", "a?c", true},   {"abbc", "a?c", false}, {"enemy_12", "enemy*", true},
        {"axb", "a.b", false}, {"a\nb", "a*", false},  {"", "**", true},
    };
    for (const auto& [text, pattern, expected] : matches)
        EXPECT_EQ(DVUtil::matchWildcard(text, pattern), expected) << text << " against " << pattern;
    // The ampersands that the escapes themselves bring in are not escaped again, and text such as
    // |amp| comes through unchanged.
    EXPECT_EQ(DVUtil::escapeHTMLText("|amp| <&>"), "|amp| &lt;&amp;&gt;");
    // An empty search text matches between characters, but not at either end.
    EXPECT_EQ(DVUtil::replaceString("abc", "", "-"), "a-b-c");
    // The second argument is a set of characters, removed from both ends only, so the inner quote
    // stays.
    EXPECT_EQ(DVUtil::trim("\"\"a\"b\"", "\"x"), "a\"b");
}

} // namespace
} // namespace dve::test
