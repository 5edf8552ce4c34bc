/*
 * Tests the actions that reach outside the game: saved values on disk, pages opened in a browser,
 * and requests to a server. The storage tests fire a trigger, then replace the store object so
 * that the next load has to come from the files in a temporary folder. The web tests run a loader
 * in a rule that a switch turns on and off, against a server on the same machine. Its responses
 * arrive later, so they wait for a probe's trace, a reported problem or the published data before
 * they check anything.
 */
#include "engine/entity/EntityComponent.h"
#include "support/LoopbackServer.h"
#include "support/RulesTest.h"
#include "support/TemporaryFolder.h"

namespace dve::test {
namespace {

using namespace markup;

using testing::ElementsAre;
using testing::FieldsAre;

/// Takes entries as the list components do.
struct KeyList final : EntityComponent {
    DVE_CLASS(KeyList)

public:
    std::vector<std::string> entries;
};

void KeyList::describe(ClassBuilder<KeyList>& type)
{
    // The position has to lie between 0 and the size of the list; entries from there on move up by
    // one.
    type.named("KeyList").method("addItemAt", [](KeyList& list, std::string entry, int position) {
        list.entries.insert(list.entries.begin() + position, std::move(entry));
    });
}

class LocalStorageTest : public RulesTest {
protected:
    // The stores must point into the test's own folder before an action runs. The folder exists by
    // then, because members are made before the constructor's body.
    LocalStorageTest() { restart(); }

    /// Starts anew once the saves have ended, and forgets whatever did not reach the disk, as a kill would.
    void restart()
    {
        LocalStores::instance().finish(std::chrono::seconds(60));
        // The stores get a folder below the temporary one, so a file that landed beside "data"
        // would still be listed by files().
        Runtime::install<LocalStores>(folder.path() / "data");
    }

    // The store is an expression, which is why its name carries quotes of its own and a plain null
    // stands for no name.
    static std::string storage(std::string_view type, std::string_view fields,
                               std::string_view store = "'HighScores'")
    {
        return item("LocalStorageAction", field("actionType", type) +
                                              field("storageLocationNameExpression", store) +
                                              std::string(fields));
    }

    TemporaryFolder folder;
    // Serves loading and storing alike: 950 is what a store writes, and Data.x is where a load
    // puts its result.
    const std::string best = field("storageKeyExpression", "'BestScore'") + field("valueExpression", "950") +
                             field("storageLocationReference", "@Data.x");
};

TEST_F(LocalStorageTest, AnAbsentKeyChangesNothingAndAStoredOneSurvivesAKill)
{
    // The load comes before the store. In the first round there is nothing to load, x stays 0 and
    // 950 is written; the second round, after the restart, loads that 950.
    for (const int loaded : {0, 950}) {
        buildTrigger(storage("LOAD", best) + storage("STORE", best));
        fire();
        EXPECT_EQ(get("@Data.x"), Value(loaded));
        restart();
    }
}

TEST_F(LocalStorageTest, ADataComponentTravelsWholeAndAListGetsTheSortedKeys)
{
    const std::string whole = field("storageDataReference", "@Data");
    buildTrigger(storage("STORE", whole), field("b", "snow") + field("C", "ice"));
    fire();
    restart();
    // This subject is built without b and C, so the "snow" found below can have come from the
    // store alone.
    buildTrigger(storage("LOAD", whole) + storage("LOAD", field("storageDataReference", "@List")));
    const auto list = addComponent<KeyList>(subject, "List");
    fire();
    EXPECT_EQ(get("@Data.b"), Value("snow"));
    // Capitals sort before small letters, hence C before b. The fields on and x were not given by
    // this test: the subject's Data has them anyway.
    EXPECT_THAT(list->entries, ElementsAre("C", "b", "on", "x"));
}

TEST_F(LocalStorageTest, AScoresOnlyLoadTakesAScoreOrItsDigitsAndNamesAnythingElseOnce)
{
    // An undefined `loaded` marks a value that has to be refused and reported.
    struct Row {
        std::string stored;
        Value loaded;
        /// How the report quotes it, when not as the file has it.
        std::string quoted = stored;
    };
    // A score is a whole number that a double holds exactly, as a run can make it.
    const Row rows[] = {
        {"700", 700},
        {R"("700")", 700},
        {R"("0700")", 700},
        {"0", 0},
        {"9007199254740992", 9007199254740992.0},
        {R"("9007199254740992")", 9007199254740992.0},
        {R"("9007199254740993")", {}},
        {"9007199254740993", {}},
        {"9007199254740994", {}},
        {"9007199254740992.0", 9007199254740992.0},
        {"76561198000000001", {}},
        {"1e308", {}},
        {"-5", {}},
        {R"("-7")", {}},
        {"1.5", {}},
        {R"("1.5")", {}},
        {R"("0x10")", {}},
        {R"("1e3")", {}},
        {R"(" 700")", {}},
        {R"("+7")", {}},
        {R"("abc")", {}},
        {"[1, 2]", {}},
        {"[\n    1,\n    2\n  ]", {}, "[ 1, 2 ]"},
        {R"({"a": 1})", {}},
        {"true", {}},
        {"null", {}},
        {R"("")", {}},
        {R"("Infinity")", {}},
        {'"' + std::string(50, 'x') + '"', {}, '"' + std::string(39, 'x') + "..."},
    };
    const std::string load = storage("LOAD", best + field("scoresOnly", "true"));
    for (const auto& [stored, loaded, quoted] : rows) {
        // The last row's save ends first.
        LocalStores::instance().finish(std::chrono::seconds(60));
        // The file is written behind the store's back, so the restart that follows is needed for
        // it to be read.
        const auto file = folder.write("data/HighScores.json", R"({"BestScore": )" + stored + "}");
        restart();
        // Two loads fired twice make four, while the check below accepts exactly one report.
        buildTrigger(load + load);
        fire();
        fire();
        // A refused value leaves x at the 0 it started with, as an absent key does.
        EXPECT_EQ(get("@Data.x"), loaded.isUndefined() ? Value(0) : loaded) << stored;
        if (!loaded.isUndefined())
            continue;
        EXPECT_THAT(takeReports(), ElementsAre(fmt::format(
                                       "The store {} holds {} under BestScore, which is not a whole number "
                                       "from 0 to 9007199254740992. It counts as none until BestScore is "
                                       "stored again.",
                                       file.string(), quoted)))
            << stored;

        // The next score replaces it, and is read back.
        buildTrigger(storage("STORE", best) + load);
        fire();
        EXPECT_EQ(get("@Data.x"), Value(950)) << stored;
    }
}

TEST_F(LocalStorageTest, AStoreNeedsANameAndStaysInsideTheDataFolder)
{
    // The first name would lead out of the data folder and the second is none at all. One file at
    // the end, under "data/", means that the first was saved inside and the second not at all.
    buildTrigger(storage("STORE", best, "'../escape'") + storage("STORE", best, "null"));
    fire();
    expectProblems("names no store");
    restart();
    EXPECT_THAT(folder.files(), ElementsAre(testing::StartsWith("data/")));
}

class WebActionsTest : public RulesTest {
protected:
    /// A loader that runs while `on` is 1; its follow-ups note "ok" and "failed".
    void startLoader(const std::string& url, const std::string& fields = "")
    {
        // The address is wrapped in quotes because the field is an expression. One tick after the
        // switch lets the rule start the loader.
        buildSwitchedRule(item("URLLoaderAction", field("urlExpression", "'" + url + "'") + fields +
                                                      asField("actionOnSuccess", probe("ok")) +
                                                      asField("actionOnFailed", probe("failed"))));
        switchOn();
        ticks();
    }

    std::string awaitTrace()
    {
        // Returns with the first poll that brings something, so a follow-up that runs later would
        // show in the next trace.
        std::string trace;
        EXPECT_TRUE(waitUntil([&] { return !(trace += takeTrace()).empty(); }));
        return trace;
    }

    bool hasLoadedData() const { return get("#Game.CurrentActionData").object()->hasMember("loadedData"); }

    LoopbackServer server;
};

TEST_F(WebActionsTest, OnlyWebAddressesReachTheBrowser)
{
    // The file address and the action without an address open nothing. In the last one x is 0 and
    // is joined to the text.
    const auto open = [](std::string_view url) { return item("GoToURLAction", field("urlExpression", url)); };
    buildTrigger(open("'file:///etc/passwd'") + item("GoToURLAction") +
                 open("'https://example.org/' + Self.Data.x"));
    fire();
    EXPECT_THAT(browser.opened, ElementsAre("https://example.org/0"));
}

TEST_F(WebActionsTest, ALoaderSendsItsDataAndPublishesTheResponseUntilItIsStopped)
{
    const std::string url = server.answer("/score", {.body = R"({"rank": 3})"});
    const std::string data = field("dataComponentReference", "@Data");
    // With GET the fields of Data travel in the query. The second loader names no method and sends
    // them as a form in the body of a POST.
    startLoader(url, data + field("requestMethod", "GET"));
    EXPECT_EQ(awaitTrace(), "ok");
    EXPECT_EQ(get("#Game.CurrentActionData.loadedData"), Value(R"({"rank": 3})"));

    // As json the response becomes an object whose members can be read; without a format it stays
    // text.
    startLoader(url, data + field("responseDataFormat", "json"));
    EXPECT_EQ(awaitTrace(), "ok");
    EXPECT_EQ(get("#Game.CurrentActionData.loadedData.rank"), Value(3));
    EXPECT_THAT(server.requests(),
                ElementsAre(FieldsAre("GET", "/score?on=1&x=0", "", ""),
                            FieldsAre("POST", "/score", "application/x-www-form-urlencoded", "on=1&x=0")));
    // Switching the rule off stops the loader, which must take its data back.
    switchOn(false);
    ticks();
    EXPECT_FALSE(hasLoadedData());
}

TEST_F(WebActionsTest, OnlyATransportErrorOrABadStatusRunsTheFailureAction)
{
    startLoader(server.url("/missing"), field("dataComponentReference", "@Rule"));
    EXPECT_EQ(awaitTrace(), "failed");
    expectProblems("URL Loader on entity [Subject] can only send data from a Data Component.");

    // An empty answer runs neither follow-up, so there is no trace to wait for, and the published
    // data shows that the response has come.
    startLoader(server.answer("/empty", {}));
    ASSERT_TRUE(waitUntil([&] { return hasLoadedData(); }));
    EXPECT_EQ(takeTrace(), "");

    // Broken JSON and an address that is not a web address are reported as problems, but neither
    // counts as a failed request: no probe runs and no data is published.
    for (const std::string& url :
         {server.answer("/broken", {.body = "{"}), std::string("file:///etc/passwd")}) {
        startLoader(url, field("responseDataFormat", "json"));
        bool warned = false;
        ASSERT_TRUE(waitUntil([&] { return warned |= !takeProblems().empty(); }));
        EXPECT_EQ(takeTrace(), "");
        EXPECT_FALSE(hasLoadedData());
    }
    subject->destroy();
    EXPECT_EQ(takeTrace(), "~ok ~failed");
}

TEST_F(WebActionsTest, ARequestThatWasStoppedOrReplacedIsSentButNotActedOn)
{
    for (const bool stopped : {true, false}) {
        // The server's list grows over both rounds, so the count is relative: one request for the
        // first address and one for the next.
        const std::size_t expected = server.requests().size() + 2;
        startLoader(server.url("/missing"));
        Object& loader = *get("@Rule.actionsList.0").object();
        // Calls the action's method by name, without a receiver or arguments, past the rule that
        // would otherwise start and stop it.
        const auto call = [&](Name method) { loader.getMember(method).as<Function>()->call(nullptr, {}); };
        if (stopped) {
            call("stop");
            // The stopped request must have reached the server first. The ten frames then give its
            // bad status time to run "failed", which the trace at the end would show.
            ASSERT_TRUE(waitUntil([&] { return server.requests().size() == expected - 1; }));
            frames(10);
        }
        set("@Rule.actionsList.0.urlExpression.expression",
            "'" + server.answer("/next", {.body = "yes"}) + "'");
        // In the round without a stop, the first request may still be under way, and this call
        // replaces it. The trace must be "ok" alone in both rounds.
        call("execute");
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() == expected && hasLoadedData(); }));
        EXPECT_EQ(takeTrace(), "ok");
    }
}

} // namespace
} // namespace dve::test
