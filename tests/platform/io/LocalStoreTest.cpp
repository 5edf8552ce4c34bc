#include "platform/io/LocalStores.h"

#include "foundation/Scope.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dve::test {

using namespace testing;

namespace fs = std::filesystem;

namespace {

/// Makes this thread meet the permissions of files as a user does, also when the tests run as root.
class HonouringPermissions {
public:
    HonouringPermissions()
    {
        syscall(SYS_capget, &_header, _saved);
        __user_cap_data_struct lowered[2] = {_saved[0], _saved[1]};
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &_header, lowered);
    }
    HonouringPermissions(const HonouringPermissions&) = delete;
    ~HonouringPermissions() { syscall(SYS_capset, &_header, _saved); }

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _saved[2]{};
};

/// What stands in the way of the store's file, and the cause that the system gives for it.
struct Obstacle {
    std::function<void()> make;
    const char* cause;
};

class LocalStoreTest : public PlatformTest {
protected:
    /// A new best score at each of three rounds, saved in vain.
    void saveInVain()
    {
        const HonouringPermissions asAUser;
        LocalStore& store = reopen();
        for (int score = 1; score <= 3; ++score) {
            store.set("Best", score);
            EXPECT_FALSE(store.flush());
        }
    }

    /// The store as a new run of the program finds it.
    LocalStore& reopen(const std::string& name = "Scores")
    {
        return Runtime::install<LocalStores>(folder.path() / "data").open(name);
    }

    TemporaryFolder folder;
};

} // namespace

TEST_F(LocalStoreTest, FlushedValuesAreThereInTheNextRunAsTheyWereWhenStored)
{
    const auto player = DynamicObject::of({{"name", "Ada"}});
    LocalStore& store = reopen();
    store.set("Best", 0.1 + 0.2);
    store.set("Player", player);
    player->setMember("name", "changed afterwards");
    store.get("Player").object()->setMember("name", "changed in a copy");
    EXPECT_TRUE(store.flush());

    const LocalStore& later = reopen();
    EXPECT_THAT(later.keys(), ElementsAre(Name("Best"), Name("Player")));
    EXPECT_EQ(later.get("Best"), Value(0.1 + 0.2));
    EXPECT_EQ(later.get("Player").object()->getMember("name"), Value("Ada"));
    EXPECT_TRUE(later.get("Absent").isUndefined());
}

TEST_F(LocalStoreTest, NoNameLeavesTheFolder)
{
    for (const char* name : {"../escape", "/tmp/x", "..", ""}) {
        LocalStore& store = reopen(name);
        store.set("key", 1);
        store.flush();
    }
    EXPECT_THAT(folder.files(),
                ElementsAre("data/%2Ftmp%2Fx.json", "data/..%2Fescape.json", "data/...json", "data/.json"));
}

TEST_F(LocalStoreTest, ACorruptFileIsKeptAsideAndReadsAsEmpty)
{
    for (const char* content : {"{\"Best\": 1", "[1]"}) {
        folder.write("data/Scores.json", content);
        EXPECT_THAT(reopen().keys(), IsEmpty());
        EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("Scores.json is unusable")));
    }
    EXPECT_THAT(folder.files(), ElementsAre("data/Scores.json.corrupt", "data/Scores.json.corrupt-2"));
    EXPECT_EQ(folder.read("data/Scores.json.corrupt"), "{\"Best\": 1");
}

TEST_F(LocalStoreTest, AFileThatCannotBeReadIsNeitherMovedNorOverwritten)
{
    const fs::path file = folder.path() / "data/Scores.json";
    const Obstacle rows[] = {
        {[&] { folder.write("data/Scores.json", "{\"Best\": 9}"), chmod(file.c_str(), 0); },
         "Permission denied"},
        {[&] { folder.write("data/Scores.json/Best", "9"); }, "Not a regular file"},
        {[&] { fs::create_directories(file.parent_path()), fs::create_symlink("Scores.json", file); },
         "Too many levels of symbolic links"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cause);
        row.make();
        saveInVain();
        EXPECT_THAT(takeReports(), ElementsAre(AllOf(HasSubstr("Cannot read " + file.string()),
                                                     HasSubstr(row.cause), HasSubstr("left as it is"))));
        if (fs::is_symlink(file))
            EXPECT_EQ(fs::read_symlink(file), "Scores.json");
        else if (fs::is_directory(file))
            EXPECT_EQ(folder.read("data/Scores.json/Best"), "9");
        else
            EXPECT_EQ(folder.read("data/Scores.json"), "{\"Best\": 9}");
        fs::remove_all(file.parent_path());
    }
}

TEST_F(LocalStoreTest, AStoreThatCannotBeWrittenNamesTheCauseOnce)
{
    const fs::path data = folder.path() / "data";
    const Obstacle rows[] = {
        {[&] { chmod(folder.path().c_str(), 0555); }, "Permission denied"},
        {[&] { fs::create_directory(data), chmod(data.c_str(), 0555); }, "Permission denied"},
        {[&] { folder.write("data", ""); }, "Not a directory"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cause);
        row.make();
        saveInVain();
        EXPECT_THAT(takeReports(),
                    ElementsAre("Cannot write " + (data / "Scores.json").string() + ": " + row.cause));
        chmod(folder.path().c_str(), 0700);
        fs::remove_all(data);
    }
}

TEST_F(LocalStoreTest, TheNextWriteRemovesTheDraftsOfWritesThatWereCutShort)
{
    for (const char* name : {"Scores.json.a1B2c3", "Scores.json.XXXXXX", "Scores.json.corrupt",
                             "Scores.json.ab12", "Other.json.a1B2c3", "Scores.jsonxa1B2c3"})
        folder.write(fs::path("data") / name, "{}");
    LocalStore& store = reopen();
    store.set("Best", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_THAT(folder.files(),
                ElementsAre("data/Other.json.a1B2c3", "data/Scores.json", "data/Scores.json.ab12",
                            "data/Scores.json.corrupt", "data/Scores.jsonxa1B2c3"));
}

TEST_F(LocalStoreTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain)
{
    folder.write("data/Scores.json", "{\"Best\": 1}");
    LocalStore& store = reopen();
    store.set("Best", 2);
    {
        // A limit on the size of files stands for a disk that fills up in the middle of the write.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tiny{4, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        const ScopeExit restoring([&] { setrlimit(RLIMIT_FSIZE, &usual); });
        store.flush();
    }
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_THAT(folder.files(), ElementsAre("data/Scores.json"));
    EXPECT_EQ(reopen().get("Best"), Value(1));

    EXPECT_TRUE(store.flush());
    EXPECT_EQ(reopen().get("Best"), Value(2));
}

TEST_F(LocalStoreTest, ACyclicValueDoesNotSpoilTheStore)
{
    const auto cycle = makeRef<DynamicObject>();
    cycle->setMember("self", cycle);
    LocalStore& store = reopen();
    store.set("Cycle", cycle);
    store.set("Best", 3);
    cycle->deleteMember("self");

    EXPECT_TRUE(store.flush());
    EXPECT_THAT(reopen().keys(), ElementsAre(Name("Best")));
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("Cannot store Cycle")));
}

TEST_F(LocalStoreTest, AKillWhileStoringLeavesTheOldOrTheNewScore)
{
    double best = 0;
    LocalStore& first = reopen();
    first.set("Best", best);
    ASSERT_TRUE(first.flush());
    for (int round = 0; round < 12; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            LocalStore& store = reopen();
            for (double score = store.get("Best").toNumber() + 1;; ++score) {
                store.set("Best", score);
                store.flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + round * 3));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Value stored = reopen().get("Best");
        ASSERT_TRUE(stored.isNumber()) << "after round " << round;
        EXPECT_GE(stored.toNumber(), best);
        best = stored.toNumber();
    }
    EXPECT_GT(best, 0);

    LocalStore& last = reopen();
    last.set("Best", best + 1);
    EXPECT_TRUE(last.flush());
    EXPECT_THAT(folder.files(), ElementsAre("data/Scores.json"));
}

} // namespace dve::test
