#include "platform/io/LocalStores.h"

#include "foundation/Scope.h"
#include "foundation/markup/Json.h"
#include "foundation/values/Numbers.h"
#include "platform/stage/Diagnostics.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <linux/capability.h>
#include <mutex>
#include <poll.h>
#include <regex>
#include <spawn.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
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

/// Holds the lock on a folder, as another copy of the program or a script that edits the store does, until
/// `letGo`, or until `longest` has passed unless it is kept.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder,
                        std::chrono::milliseconds longest = std::chrono::milliseconds::max())
        : _handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        EXPECT_EQ(flock(_handle, LOCK_EX), 0);
        if (longest != std::chrono::milliseconds::max())
            _timer = std::jthread([this, longest](const std::stop_token& stop) {
                std::unique_lock lock(_mutex);
                if (!_changed.wait_for(lock, stop, longest, [this] { return _kept; })) {
                    lock.unlock();
                    letGo();
                }
            });
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock()
    {
        _timer = {};
        letGo();
    }

    bool holds()
    {
        const std::scoped_lock lock(_mutex);
        return _handle >= 0;
    }
    void keep()
    {
        const std::scoped_lock lock(_mutex);
        _kept = true;
        _changed.notify_all();
    }
    void letGo()
    {
        const std::scoped_lock lock(_mutex);
        if (_handle >= 0)
            close(_handle);
        _handle = -1;
    }

private:
    std::mutex _mutex;
    std::condition_variable_any _changed;
    int _handle;
    bool _kept = false;
    std::jthread _timer;
};

/// Whether a thread of this process waits in the kernel for the folder's lock.
bool waitsInTheKernel(const fs::path& folder)
{
    struct stat status {};
    stat(folder.c_str(), &status);
    std::ifstream locks("/proc/locks");
    const std::string waiter = fmt::format(" {} ", getpid());
    const std::string inode = fmt::format(":{} ", status.st_ino);
    for (std::string line; std::getline(locks, line);)
        if (line.find("-> FLOCK") != std::string::npos && line.find(waiter) != std::string::npos &&
            line.find(inode) != std::string::npos)
            return true;
    return false;
}

/// How many descriptors of this process are open on the file or folder.
int openedHere(const fs::path& path)
{
    std::error_code error;
    const fs::path file = fs::canonical(path);
    return static_cast<int>(
        std::ranges::count_if(fs::directory_iterator("/proc/self/fd"), [&](const auto& entry) {
            return fs::read_symlink(entry.path(), error) == file;
        }));
}

/// Whether it becomes true within many seconds: long enough for a loaded machine.
bool eventually(const std::function<bool()>& happened)
{
    for (int tries = 0; tries < 30000; ++tries) {
        if (happened())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

/// The events of some kinds on a file or a folder, each one as the system reports it, however close they
/// come.
class FileWatch {
public:
    FileWatch(const fs::path& path, std::uint32_t kinds) : _handle(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(inotify_add_watch(_handle, path.c_str(), kinds), 0) << path;
    }
    FileWatch(const FileWatch&) = delete;
    ~FileWatch() { close(_handle); }

    /// Those of these kinds that came since the last look, without waiting.
    int count(std::uint32_t kinds)
    {
        int counted = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t size; (size = read(_handle, events, sizeof events)) > 0;)
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                counted += (event->mask & kinds) != 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return counted;
    }
    /// Takes the next, once it has come; false if none comes for a minute.
    bool await()
    {
        while (_pending == 0) {
            pollfd ready{_handle, POLLIN, 0};
            if (poll(&ready, 1, 60000) <= 0)
                return false;
            _pending += count(~0U);
        }
        --_pending;
        return true;
    }

private:
    int _handle;
    int _pending = 0;
};

/// A disk that does not answer: strace holds each thread of this process at its `nth` sync until `letGo`,
/// and the other threads run on.
class HeldSync {
public:
    explicit HeldSync(int nth)
    {
        const std::string process = std::to_string(getpid());
        const std::string inject = fmt::format("inject=fsync:delay_enter=120s:when={}", nth);
        const char* const words[] = {"strace",      "-f", "-qq",          "-o", "/dev/null",     "-e",
                                     "trace=fsync", "-e", inject.c_str(), "-p", process.c_str(), nullptr};
        if (posix_spawnp(&_tracer, "strace", nullptr, nullptr, const_cast<char* const*>(words), environ) !=
            0) {
            _tracer = -1;
            return;
        }
        // It follows the threads that a traced one starts.
        _traces = eventually([this] {
                      if (waitpid(_tracer, nullptr, WNOHANG) != 0)
                          _tracer = -1;
                      return _tracer < 0 || tracesThisThread();
                  }) &&
                  _tracer > 0;
    }
    HeldSync(const HeldSync&) = delete;
    ~HeldSync() { letGo(); }

    /// False where strace is missing, or may not trace.
    bool traces() const { return _traces; }
    /// The held sync returns, and the thread goes on.
    void letGo()
    {
        if (_tracer <= 0)
            return;
        kill(_tracer, SIGINT);
        waitpid(_tracer, nullptr, 0);
        _tracer = -1;
    }

private:
    static bool tracesThisThread()
    {
        std::ifstream status("/proc/thread-self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("TracerPid:"))
                return std::stoi(line.substr(10)) != 0;
        return false;
    }

    pid_t _tracer = -1;
    bool _traces = false;
};

/// The keys that a line names as lost, as in "The new values of A, B and C are lost."
std::vector<std::string> namedAsLost(const std::string& line)
{
    static const std::regex loss("The new values? of (.*) (is|are) lost\\.$");
    std::smatch found;
    if (!std::regex_search(line, found, loss))
        return {};
    std::vector<std::string> keys;
    const std::string list = std::regex_replace(found[1].str(), std::regex(" and "), ", ");
    for (std::size_t at = 0, next = 0; next != std::string::npos; at = next + 2)
        keys.push_back(list.substr(at, (next = list.find(", ", at)) - at));
    return keys;
}

/// The keys of the store whose value the file does not hold, in the store's order.
std::vector<std::string> lackedBy(const fs::path& file, LocalStore& store)
{
    std::ifstream stream(file);
    const Value content = parseJson(std::string(std::istreambuf_iterator<char>(stream), {}));
    std::vector<std::string> lacked;
    for (const Name key : store.keys())
        if (toJson(content.as<DynamicObject>()->getMember(key)) != toJson(store.get(key)))
            lacked.push_back(key.str());
    return lacked;
}

class LocalStoreTest : public PlatformTest {
protected:
    /// A new best score at each of three rounds, saved in vain, and the end of the program.
    void saveInVain()
    {
        const HonouringPermissions asAUser;
        LocalStore& store = reopen();
        for (int score = 1; score <= 3; ++score) {
            store.set("Best", score);
            EXPECT_FALSE(store.flush());
        }
        store.finishOrName({});
    }

    /// The store as a new run of the program finds it.
    LocalStore& reopen(const std::string& name = "Scores")
    {
        return Runtime::install<LocalStores>(folder.path() / "data").open(name);
    }

    /// What the file holds, on one line.
    std::string json(const fs::path& name) const
    {
        return toJson(parseJson(folder.read(name)), JsonLayout::OneLine);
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

TEST_F(LocalStoreTest, AKeyThatTheProgramDidNotChangeIsWrittenBackAsTheFileHasIt)
{
    // A double holds none of the first two, nor 2^53 + 1, nor the exponents past its range.
    const char* const texts[] = {
        "76561198000000001",
        "12345678901234567890",
        "2147483648",
        "9007199254740992",
        "9007199254740993",
        "3000000000",
        "123456789012345678901234567890",
        "1.10",
        "0.1",
        "-0",
        "-0.0",
        "1e400",
        "-1E-400",
        "1.5e300",
        R"("76561198000000001")",
        "[1, 2.50, {\"a\": 1e2}]",
        "{\n    \"Id\": 76561198000000001\n  }",
        "true",
        "null",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        folder.write("data/Scores.json", fmt::format("{{\"Id\": {}, \"Best\": 1}}", text));
        LocalStore& store = reopen();
        // Stored again as it reads, as a data component that was loaded from the store and saved to it is.
        store.set("Id", store.get("Id"));
        store.set("Best", 2);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(folder.read("data/Scores.json"),
                  fmt::format("{{\n  \"Id\": {},\n  \"Best\": 2\n}}\n", text));
        EXPECT_EQ(store.text("Id"), text);
        EXPECT_EQ(store.text("Best"), "2");

        // So is one that a hand edit wrote while the program ran, and the one that it changes is its own.
        folder.write("data/Scores.json", fmt::format("{{\"Best\": 2, \"Mine\": {}}}", text));
        store.set("Id", 4e9);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(folder.read("data/Scores.json"),
                  fmt::format("{{\n  \"Best\": 2,\n  \"Mine\": {},\n  \"Id\": 4000000000\n}}\n", text));
        EXPECT_EQ(store.text("Mine"), text);
    }
}

/// Null, undefined, NaN and both infinities all write as null, and 0 and -0 as 0: what decides whether the
/// file's text stays is whether the value reads as the one it gives.
TEST_F(LocalStoreTest, AKeyCountsAsChangedByItsValueNotByItsWrittenForm)
{
    struct Row {
        const char* inFile;
        Value stored;
        const char* written;
    };
    const Row rows[] = {
        {"1e400", nullptr, "null"},
        {"1e400", Value(), "null"},
        {"1e400", NAN, "null"},
        {"1e400", -infinity, "null"},
        {"-1e400", infinity, "null"},
        {"null", infinity, "null"},
        {"-0", 0, "0"},
        {"-1E-400", 0, "0"},
        {"[1e400, -0]", Array::of({nullptr, 0}), "[\n    null,\n    0\n  ]"},
        // The same value stays as the file has it.
        {"1e400", infinity, "1e400"},
        {"-0", -0.0, "-0"},
        {"0.0", 0, "0.0"},
    };
    for (const auto& [inFile, stored, written] : rows) {
        SCOPED_TRACE(fmt::format("{} over {}", stored.toString(), inFile));
        folder.write("data/Scores.json", fmt::format("{{\"Id\": {}}}", inFile));
        LocalStore& store = reopen();
        store.set("Id", stored);
        store.set("Best", 2);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(folder.read("data/Scores.json"),
                  fmt::format("{{\n  \"Id\": {},\n  \"Best\": 2\n}}\n", written));
    }
}

TEST_F(LocalStoreTest, TheNumbersThatTheProgramStoresAreWrittenAsABrowserWritesThem)
{
    // As JSON.stringify: the shortest text that reads back, whole numbers as digits below 10^21.
    const std::pair<double, const char*> rows[] = {
        {3e9, "3000000000"},
        {2147483648.0, "2147483648"},
        {9007199254740992.0, "9007199254740992"},
        {-9007199254740992.0, "-9007199254740992"},
        {76561198000000001.0, "76561198000000000"},
        {12345678901234567890.0, "12345678901234567000"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "0"},
        {-1.5, "-1.5"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {5e-324, "5e-324"},
        {infinity, "null"},
    };
    for (const auto& [number, text] : rows) {
        SCOPED_TRACE(text);
        LocalStore& store = reopen();
        store.set("Best", number);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(folder.read("data/Scores.json"), fmt::format("{{\n  \"Best\": {}\n}}\n", text));
        EXPECT_EQ(store.text("Best"), text);
        const Value read = reopen().get("Best");
        if (std::isfinite(number))
            EXPECT_EQ(read, Value(number));
        else
            EXPECT_TRUE(read.isNull());
    }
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
    using namespace std::string_view_literals;
    const std::pair<std::string_view, const char*> rows[] = {
        {"{\"Best\": 1,\n \"Name\": }",
         "Malformed JSON in line 2, column 10: unexpected '}'; expected '[', '{', or a literal."},
        {"[1]", "It holds no JSON object."},
        // The parser takes a NUL byte for the end of the text, and what follows it would be lost.
        {"{\"Best\": 5000}\n\0junk"sv,
         "Malformed JSON in line 2, column 1: unexpected NUL byte; expected end of input."},
        {"{\"Best\": 5000\0}"sv, "Malformed JSON in line 1, column 14: unexpected NUL byte."},
    };
    for (const auto& [content, cause] : rows) {
        folder.write("data/Scores.json", content);
        EXPECT_THAT(reopen().keys(), IsEmpty());
        EXPECT_THAT(takeReports(), ElementsAre(AllOf(HasSubstr("Scores.json is unusable"), EndsWith(cause))));
    }
    EXPECT_THAT(folder.files(), ElementsAre("data/Scores.json.corrupt", "data/Scores.json.corrupt-2",
                                            "data/Scores.json.corrupt-3", "data/Scores.json.corrupt-4"));
    EXPECT_EQ(folder.read("data/Scores.json.corrupt"), rows[0].first);
    EXPECT_EQ(folder.read("data/Scores.json.corrupt-3"), rows[2].first);

    // A link to some other file is moved aside as it is, and the file stays; the message names both.
    const fs::path notes = folder.write("notes.txt", "my notes");
    fs::create_symlink("../notes.txt", folder.path() / "data/Scores.json");
    EXPECT_THAT(reopen().keys(), IsEmpty());
    EXPECT_THAT(takeReports(),
                ElementsAre("The store " + fs::canonical(notes).string() + " (through the link " +
                            (folder.path() / "data/Scores.json").string() +
                            ") is unusable and is kept as Scores.json.corrupt-5. Malformed JSON "
                            "in line 1, column 1: invalid literal."));
    EXPECT_EQ(fs::read_symlink(folder.path() / "data/Scores.json.corrupt-5"), "../notes.txt");
    EXPECT_EQ(folder.read("notes.txt"), "my notes");
}

TEST_F(LocalStoreTest, AFileThatCannotBeReadIsNeitherMovedNorOverwritten)
{
    const fs::path file = folder.path() / "data/Scores.json";
    const std::string throughTheLink = " (through the link " + file.string() + ")";
    const std::pair<Obstacle, std::string> rows[] = {
        {{[&] { folder.write("data/Scores.json", "{\"Best\": 9}"), chmod(file.c_str(), 0); },
          "Permission denied"},
         file.string()},
        {{[&] { folder.write("data/Scores.json/Best", "9"); }, "Not a regular file"}, file.string()},
        {{[&] { fs::create_directories(file.parent_path()), fs::create_symlink("Scores.json", file); },
          "Too many levels of symbolic links"},
         file.string()},
        {{[&] { folder.write("data/synced/Best", "9"), fs::create_symlink("synced", file); },
          "Not a regular file"},
         (folder.path() / "data/synced").string() + throughTheLink},
        {{[&] { fs::create_directories(file.parent_path()), fs::create_symlink("/dev/null", file); },
          "Not a regular file"},
         "/dev/null" + throughTheLink},
    };
    for (const auto& [row, named] : rows) {
        SCOPED_TRACE(row.cause);
        row.make();
        saveInVain();
        EXPECT_THAT(takeReports(),
                    ElementsAre("Cannot read " + named + ": " + row.cause +
                                ". The store is left as it is, and nothing is saved to it until "
                                "the program starts again."));
        if (fs::is_symlink(file))
            EXPECT_THAT(fs::read_symlink(file).string(), AnyOf("Scores.json", "synced", "/dev/null"));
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
        // The end tries once more, and names what the file lacks.
        const std::string failure = "Cannot write " + (data / "Scores.json").string() + ": " + row.cause;
        EXPECT_THAT(takeReports(), ElementsAre(failure, failure + ". The new value of Best is lost."));
        chmod(folder.path().c_str(), 0700);
        fs::remove_all(data);
    }
}

TEST_F(LocalStoreTest, TheNextWriteRemovesOnlyTheDraftsThatTheStoreMade)
{
    // A player's own copies beside the store look like drafts to a careless eye.
    for (const char* name :
         {".Scores.json.draft-a1B2c3", "Scores.json.backup", "Scores.json.before", "Scores.json.saved1",
          "Scores.json.a1B2c3", ".Scores.json.draft-ab12", ".Other.json.draft-a1B2c3", "Scores.json.corrupt"})
        folder.write(fs::path("data") / name, name);
    // Only a plain file is a draft.
    const fs::path data = folder.path() / "data";
    fs::create_directory(data / ".Scores.json.draft-f0ld3r");
    fs::create_symlink("../mine", data / ".Scores.json.draft-l1nk3d");
    LocalStore& store = reopen();
    store.set("Best", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_THAT(folder.files(), ElementsAre("data/.Other.json.draft-a1B2c3", "data/.Scores.json.draft-ab12",
                                            "data/Scores.json", "data/Scores.json.a1B2c3",
                                            "data/Scores.json.backup", "data/Scores.json.before",
                                            "data/Scores.json.corrupt", "data/Scores.json.saved1"));
    EXPECT_EQ(folder.read("data/Scores.json.backup"), "Scores.json.backup");
    EXPECT_TRUE(fs::is_directory(data / ".Scores.json.draft-f0ld3r"));
    EXPECT_EQ(fs::read_symlink(data / ".Scores.json.draft-l1nk3d"), "../mine");
}

TEST_F(LocalStoreTest, ASaveTakesTurnsWithTheSaveThatAnotherCopyIsMaking)
{
    const fs::path data = folder.path() / "data";
    folder.write("data/Scores.json", R"({"Best": 1})");
    LocalStore& store = reopen();
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // Another copy of the program in the middle of its save, which holds the folder from its clean-up to
        // its rename.
        const int handle = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        flock(handle, LOCK_EX);
        const fs::path draft = folder.write("data/.Scores.json.draft-0th3r1", R"({"Best": 1, "Theirs": 2})");
        write(started[1], "!", 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        _exit(rename(draft.c_str(), (data / "Scores.json").c_str()) == 0 ? 0 : 1);
    }
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    close(started[0]);
    close(started[1]);

    store.set("Mine", 3);
    EXPECT_TRUE(store.flush());
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The other copy could not save.";
    EXPECT_EQ(json("data/Scores.json"), R"({"Best":1,"Theirs":2,"Mine":3})");
    EXPECT_THAT(folder.files(), ElementsAre("data/Scores.json"));
}

TEST_F(LocalStoreTest, ASaveThatFindsTheFolderLockedWaitsOnItsOwnThreadAndSavesOnceItIsFree)
{
    const fs::path data = folder.path() / "data";
    folder.write("data/Scores.json", R"({"Best": 1, "Id": 76561198000000001})");
    LocalStore& store = reopen();
    // As a script that edits the store holds the folder: here for three seconds, unless it is kept.
    FolderLock held(data, std::chrono::seconds(3));
    store.set("Best", 2);
    store.save();
    // The game's thread went on at once, while the folder was held.
    EXPECT_TRUE(held.holds());
    held.keep();
    EXPECT_TRUE(store.isSaving());
    store.set("Level", 3);
    store.save();
    // In the kernel, as a script that waits for the lock does, so that it gets its turn.
    EXPECT_TRUE(eventually([&] { return waitsInTheKernel(data); }));
    folder.write("data/Scores.json", R"({"Best": 1, "Id": 76561198000000001, "Mine": 1.50})");
    EXPECT_FALSE(store.finish(std::chrono::milliseconds(50)));
    EXPECT_EQ(folder.read("data/Scores.json"), R"({"Best": 1, "Id": 76561198000000001, "Mine": 1.50})");
    // Held for longer than the save waits in silence: it says that it waits, not that it failed.
    std::vector<std::string> said;
    ASSERT_TRUE(eventually([&] {
        store.deliver();
        said = takeReports();
        return !said.empty();
    }));
    EXPECT_THAT(said, ElementsAre("Saving " + (data / "Scores.json").string() +
                                  ": Another program has held its folder for 5 seconds. The save waits until "
                                  "it is free, and the game plays on."));
    held.letGo();

    EXPECT_TRUE(store.finish(std::chrono::seconds(60)));
    EXPECT_EQ(folder.read("data/Scores.json"),
              "{\n  \"Best\": 2,\n  \"Id\": 76561198000000001,\n  \"Mine\": 1.50,\n  \"Level\": 3\n}\n");
    EXPECT_EQ(store.text("Mine"), "1.50");
    EXPECT_THAT(folder.files(), ElementsAre("data/Scores.json"));
}

TEST_F(LocalStoreTest, ASaveThatTheGameLeavesUnansweredLetsTheFolderGoAndLooksAgainOnceItHasItBack)
{
    const fs::path data = folder.path() / "data";
    folder.write("data/Scores.json", R"({"Best": 1})");
    LocalStore& store = reopen();
    store.set("Mine", 2);
    store.save();
    // The game's thread delivers nothing for a while: the save holds the folder, and then lets it go.
    const int other = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const ScopeExit closing([other] { close(other); });
    const auto isFree = [&] { return flock(other, LOCK_EX | LOCK_NB) == 0 && flock(other, LOCK_UN) == 0; };
    ASSERT_TRUE(eventually([&] { return !isFree(); }));
    ASSERT_TRUE(eventually(isFree)) << "The save kept the folder while the game did not answer.";
    {
        // Another program edits the file meanwhile, and the game answers what the save saw before.
        FolderLock held(data, std::chrono::milliseconds(300));
        folder.write("data/Scores.json", R"({"Best": 1, "Theirs": 3})");
        store.deliver();
        // What the save wrote, and a flush that waits for the save that runs.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(json("data/Scores.json"), R"({"Best":1,"Theirs":3,"Mine":2})");
    }
    EXPECT_EQ(store.get("Theirs"), Value(3));
}

/// What the game's thread does with what a save found can fail, as a report does when memory runs out: the
/// save is given up and named all the same, and neither the end nor the next save waits for it. Here an
/// editor that takes turns with the save changes the store at each of its tries, and the report of that
/// fails.
TEST_F(LocalStoreTest, ASaveWhoseAnswerFailsIsGivenUpAndNamedAndTheNextSaveWorks)
{
    const fs::path data = folder.path() / "data";
    const fs::path file = folder.write("data/Scores.json", R"({"Best": 1})");
    LocalStore& store = reopen();
    auto& sink = Diagnostics::instance().sink;
    const auto rigs = sink;
    bool failed = false;
    sink = [&](const std::string& message) {
        if (message.find("changed it at each of") != std::string::npos) {
            failed = true;
            throw std::bad_alloc();
        }
        rigs(message);
    };
    const ScopeExit restoring([&] { sink = rigs; });
    // The save reads the file once at each try.
    FileWatch reads(file, IN_CLOSE_NOWRITE);
    const int editor = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const ScopeExit closing([editor] { close(editor); });
    store.set("Best", 2);
    store.save();
    for (int edit = 1; !failed; ++edit) {
        ASSERT_LE(edit, 6) << "The save was not given up.";
        ASSERT_TRUE(reads.await());
        // The save has asked what to write, and lets the folder go while the game does not answer: the editor
        // takes its turn before the game answers.
        ASSERT_TRUE(eventually([&] { return flock(editor, LOCK_EX | LOCK_NB) == 0; }));
        folder.write("data/Scores.json", fmt::format(R"({{"Best": 1, "Theirs": {}}})", edit));
        flock(editor, LOCK_UN);
        store.deliver();
    }
    EXPECT_THAT(takeReports(), ElementsAre("Cannot write " + file.string() + ": std::bad_alloc"));
    EXPECT_TRUE(store.finish(std::chrono::seconds(60)));
    EXPECT_EQ(folder.read("data/Scores.json"), R"({"Best": 1, "Theirs": 6})");
    EXPECT_THAT(folder.files(), ElementsAre("data/Scores.json"));

    // The end saves what the save that was given up was to write.
    store.finishOrName({.sayAfter = std::chrono::seconds(30),
                        .folderGiveUp = std::chrono::seconds(60),
                        .giveUp = std::chrono::seconds(60)});
    EXPECT_FALSE(store.isSaving());
    EXPECT_THAT(takeReports(), IsEmpty());
    EXPECT_EQ(json("data/Scores.json"), R"({"Best":2,"Theirs":6})");
    EXPECT_THAT(folder.files(), ElementsAre("data/Scores.json"));
}

/// At the end a save waits for another program's lock, says so once, and is named as lost only past the
/// end's bound.
TEST_F(LocalStoreTest, TheEndWaitsForAnotherProgramsSaveAndNamesOnlyTheSaveThatItGivesUp)
{
    const fs::path data = folder.path() / "data";
    const fs::path file = data / "Scores.json";
    const std::string waiting =
        "Saving " + file.string() + ": waiting for another program to let go of its folder";
    // The other program lets go long before the end would say that it waits, or once the end has said it, or
    // holds on for longer than the end waits for it, though not for as long as the end may take.
    enum class Other { letsGoSoon, letsGoOnceTold, holdsOn };
    for (const Other other : {Other::letsGoSoon, Other::letsGoOnceTold, Other::holdsOn}) {
        const bool letsGo = other != Other::holdsOn;
        SCOPED_TRACE(other == Other::letsGoSoon ? "lets go soon" : letsGo ? "lets go once told" : "holds on");
        folder.write("data/Scores.json", R"({"Best": 1})");
        LocalStore& store = reopen();
        FolderLock held(data, other == Other::letsGoSoon ? std::chrono::milliseconds(200)
                              : letsGo                   ? std::chrono::milliseconds::max()
                                                         : std::chrono::seconds(30));
        auto& sink = Diagnostics::instance().sink;
        const auto rigs = sink;
        sink = [&](const std::string& message) {
            rigs(message);
            if (other == Other::letsGoOnceTold && message == waiting)
                held.letGo();
        };
        const ScopeExit restoring([&] { sink = rigs; });
        store.set("Best", 2);
        store.save();
        if (other == Other::letsGoSoon)
            store.finishOrName({.sayAfter = std::chrono::seconds(30),
                                .folderGiveUp = std::chrono::seconds(60),
                                .giveUp = std::chrono::seconds(60)});
        else
            store.finishOrName({.sayAfter = std::chrono::milliseconds(100),
                                .folderGiveUp = std::chrono::seconds(1),
                                .giveUp = std::chrono::seconds(60)});
        held.keep();
        EXPECT_FALSE(store.isSaving());
        if (letsGo) {
            // A short wait is no news.
            if (other == Other::letsGoSoon)
                EXPECT_THAT(takeReports(), IsEmpty());
            else
                EXPECT_THAT(takeReports(), ElementsAre(waiting));
            EXPECT_EQ(json("data/Scores.json"), R"({"Best":2})");
            continue;
        }
        EXPECT_THAT(takeReports(),
                    ElementsAre(waiting, "Cannot write " + file.string() +
                                             ": The program ended while another program held its folder. The "
                                             "new value of Best is lost."));
        // The save saw the stop while it waited for the lock in the kernel, and closed the folder: only the
        // other program holds it open.
        EXPECT_TRUE(eventually([&] { return openedHere(data) == 1; }))
            << "The save still waits for the folder.";
        held.letGo();
        EXPECT_EQ(folder.read("data/Scores.json"), R"({"Best": 1})");
        // The next save tries again.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(json("data/Scores.json"), R"({"Best":2})");
    }
}

/// The end stops a save that the disk holds past its bounds. Before the rename the save does not land: the
/// end names it as lost, and once the disk answers the draft goes and the file stays as it was. After the
/// rename the save lands, and the end says that it may not finish.
TEST_F(LocalStoreTest, ASaveThatTheEndStopsLandsOnlyIfItsRenameBeganAndIsNamedSo)
{
    const fs::path data = folder.path() / "data";
    const fs::path file = data / "Scores.json";
    const std::string saved = "{\n  \"Best\": 2\n}\n";
    struct Row {
        const char* name;
        /// The sync that the disk holds: the draft's, before the rename, or the folder's, after it.
        int heldSync;
        const char* said;
        const char* landed;
    };
    const Row rows[] = {
        {"before the rename", 1,
         "Cannot write {}: The program ended while the save was writing it. The new value of Best is lost.",
         "{\"Best\": 1}"},
        {"after the rename", 2,
         "Saving {}: The program ended while the disk was putting the save in place, which it may not "
         "finish.",
         saved.c_str()},
    };
    for (const auto& [name, heldSync, said, landed] : rows) {
        SCOPED_TRACE(name);
        folder.write("data/Scores.json", R"({"Best": 1})");
        LocalStore& store = reopen();
        HeldSync disk(heldSync);
        if (!disk.traces())
            GTEST_SKIP() << "strace is missing, or may not trace the tests.";
        store.set("Best", 2);
        store.save();
        // The game answers until the disk holds the save: with the draft written, or once it is renamed.
        const auto held = [&] {
            for (const fs::directory_entry& entry : fs::directory_iterator(data))
                if ((heldSync == 1) == entry.path().filename().string().starts_with(".Scores.json.draft-") &&
                    folder.read(entry.path().lexically_relative(folder.path())) == saved)
                    return true;
            return false;
        };
        ASSERT_TRUE(eventually([&] { return store.deliver(), held(); }));

        store.finishOrName({.start = EndOfSaves::Clock::now() - std::chrono::minutes(1)});
        EXPECT_FALSE(store.isSaving());
        EXPECT_THAT(takeReports(), ElementsAre(fmt::format(fmt::runtime(said), file.string())));
        // The end left the save's thread to the disk.
        EXPECT_TRUE(held());
        disk.letGo();
        EXPECT_TRUE(
            eventually([&] { return folder.files() == std::vector<std::string>{"data/Scores.json"}; }));
        EXPECT_EQ(folder.read("data/Scores.json"), landed);

        // The next save takes its turn with the thread, should it still run, and writes what was stored.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(folder.read("data/Scores.json"), saved);
    }
}

/// A game keeps a new best in two saves a tick apart. The end gives up the second once the first has landed,
/// as another program takes the folder between them, or the disk holds the second's draft; or the disk holds
/// the first in its rename. It names as lost the key that only the second was to write, as the file shows.
TEST_F(LocalStoreTest, TheEndNamesTheKeysWhoseNewValuesTheFileLacks)
{
    const fs::path data = folder.path() / "data";
    const fs::path file = data / "Scores.json";
    struct Row {
        const char* name;
        /// The sync of a save's thread that the disk holds: its draft's, or its folder's after the rename.
        int heldSync;
        /// The save that the disk holds: the first, with the second asked for meanwhile, or the second, once
        /// the first has landed.
        bool second;
        bool otherProgram;
        std::vector<std::string> said;
    };
    const std::string named = file.string();
    const Row rows[] = {
        {"another program between the saves",
         1,
         false,
         true,
         {"Saving " + named + ": waiting for another program to let go of its folder",
          "Cannot write " + named +
              ": The program ended while another program held its folder. The new value of Best is lost."}},
        {"the second save's draft",
         1,
         true,
         false,
         {"Cannot write " + named +
          ": The program ended while the save was writing it. The new value of Best is lost."}},
        {"the first save's rename",
         2,
         false,
         false,
         {"Saving " + named +
          ": The program ended while the disk was putting the save in place, which it may not finish. The "
          "new "
          "value of Best is lost."}},
    };
    for (const auto& [name, heldSync, second, otherProgram, said] : rows) {
        SCOPED_TRACE(name);
        folder.write("data/Scores.json", R"({"Best": 100})");
        LocalStore& store = reopen();
        store.set("NewBest", 700);
        if (second)
            ASSERT_TRUE(store.flush());
        else
            store.save();
        // strace counts the syncs of each thread.
        HeldSync disk(heldSync);
        if (!disk.traces())
            GTEST_SKIP() << "strace is missing, or may not trace the tests.";
        store.set("Best", 700);
        store.save();
        // The game answers until the disk holds a save: its draft, or the first save in place.
        const std::string holds = second ? "\"Best\": 700" : "\"NewBest\": 700";
        const auto held = [&] {
            for (const fs::directory_entry& entry : fs::directory_iterator(data))
                if (entry.path().filename().string().starts_with(".Scores.json.draft-") == (heldSync == 1) &&
                    folder.read(entry.path().lexically_relative(folder.path())).find(holds) !=
                        std::string::npos)
                    return true;
            return false;
        };
        ASSERT_TRUE(eventually([&] { return store.deliver(), held(); }));
        std::optional<FolderLock> other;
        if (otherProgram) {
            // It waits for the folder while the first save holds it, and takes it once that has landed.
            std::jthread taking([&] { other.emplace(data); });
            ASSERT_TRUE(eventually([&] { return waitsInTheKernel(data); }));
            disk.letGo();
            taking.join();
            store.finishOrName({.sayAfter = std::chrono::milliseconds(100),
                                .folderGiveUp = std::chrono::seconds(1),
                                .giveUp = std::chrono::seconds(60)});
        } else {
            store.finishOrName({.start = EndOfSaves::Clock::now() - std::chrono::minutes(1)});
        }
        const std::vector<std::string> reports = takeReports();
        EXPECT_EQ(reports, said);
        other.reset();
        disk.letGo();
        ASSERT_TRUE(
            eventually([&] { return folder.files() == std::vector<std::string>{"data/Scores.json"}; }));
        EXPECT_EQ(json("data/Scores.json"), R"({"Best":100,"NewBest":700})");
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(namedAsLost(reports.back()), lackedBy(file, store));

        EXPECT_TRUE(store.flush());
        EXPECT_EQ(json("data/Scores.json"), R"({"Best":700,"NewBest":700})");
    }
}

/// What the end gives up while another program holds the folder is named against the file: nothing, when the
/// program stored again what the file holds, and the first ten keys of many with the number of the others.
/// Through a link, each line names the file whose folder is held, and the link.
TEST_F(LocalStoreTest, TheEndNamesAgainstTheFileWhatASaveThatItGivesUpLoses)
{
    const fs::path data = folder.path() / "data";
    const fs::path file = data / "Scores.json";
    struct Row {
        const char* name;
        int keys;
        bool throughALink;
        const char* said;
    };
    const Row rows[] = {
        {"stored back as the file holds it", 0, false,
         "Saving {}: The program ended while another program held its folder. The file holds all that was "
         "stored already."},
        {"twelve keys", 12, false,
         "Cannot write {}: The program ended while another program held its folder. The new values of Key1, "
         "Key2, Key3, Key4, Key5, Key6, Key7, Key8, Key9, Key10 and 2 more keys are lost."},
        {"through a link", 1, true,
         "Cannot write {}: The program ended while another program held its folder. The new value of Key1 is "
         "lost."},
    };
    for (const auto& [name, keys, throughALink, said] : rows) {
        SCOPED_TRACE(name);
        const fs::path stored =
            folder.write(throughALink ? "synced/Scores.json" : "data/Scores.json", R"({"Best": 1})");
        if (throughALink)
            fs::remove(file), fs::create_symlink("../synced/Scores.json", file);
        const std::string named =
            throughALink ? stored.string() + " (through the link " + file.string() + ")" : file.string();
        LocalStore& store = reopen();
        FolderLock held(stored.parent_path());
        store.set("Best", 2);
        store.save();
        store.set("Best", 1);
        for (int key = 1; key <= keys; ++key)
            store.set(Name(fmt::format("Key{}", key)), key);
        store.save();
        store.finishOrName({.sayAfter = std::chrono::milliseconds(100),
                            .folderGiveUp = std::chrono::seconds(1),
                            .giveUp = std::chrono::seconds(60)});
        EXPECT_THAT(takeReports(),
                    ElementsAre("Saving " + named + ": waiting for another program to let go of its folder",
                                fmt::format(fmt::runtime(said), named)));
        held.letGo();
        EXPECT_EQ(lackedBy(file, store).size(), static_cast<std::size_t>(keys));
        EXPECT_TRUE(store.flush());
    }
}

/// A script that rewrites the store in place, as it may under the folder's lock: it empties the file, holds
/// it so for a while, then writes it whole.
TEST_F(LocalStoreTest, TheStartReadsTheStoreOnceAScriptHoldingItsFolderIsDone)
{
    const fs::path data = folder.path() / "data";
    const fs::path file = data / "Scores.json";
    folder.write("data/Scores.json", R"({"Best": 5000})");
    struct Row {
        const char* name;
        int seconds;
        const char* said;
    };
    const Row rows[] = {
        {"briefly", 0, nullptr},
        {"for three seconds", 3,
         "Waiting for another program to let the folder of the store {} go: the game "
         "starts once it is read, or in 4 seconds without it."},
    };
    for (const auto& [name, seconds, said] : rows) {
        SCOPED_TRACE(name);
        const std::string script = fmt::format("flock -o '{0}' sh -c ': > \"$1\"; sleep {1}.3; printf "
                                               "'\\''{{\"Best\": 5000}}'\\'' > \"$1\"' - '{2}' &",
                                               data.string(), seconds, file.string());
        ASSERT_EQ(std::system(script.c_str()), 0);
        // Once the script holds the folder.
        const int probe = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        while (flock(probe, LOCK_EX | LOCK_NB) == 0) {
            flock(probe, LOCK_UN);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        close(probe);

        LocalStore& store = reopen();
        EXPECT_EQ(store.get("Best"), Value(5000));
        if (said)
            EXPECT_THAT(takeReports(), ElementsAre(fmt::format(fmt::runtime(said), file.string())));
        store.set("Best", store.get("Best").toNumber() + 1);
        EXPECT_TRUE(store.flush());
        EXPECT_THAT(folder.files(), ElementsAre("data/Scores.json"));
    }
    EXPECT_EQ(json("data/Scores.json"), R"({"Best":5001})");
}

/// Another program that writes the store in place, without the lock, leaves it broken for a moment: the start
/// reads it as often as a save would before it keeps it aside.
TEST_F(LocalStoreTest, TheStartTriesABrokenFileAsOftenAsASaveDoes)
{
    const fs::path file = folder.write("data/Scores.json", R"({"Best": 50)");
    // With the closes between them, which the system does not fold together as it folds repeated events.
    FileWatch opens(file, IN_OPEN | IN_CLOSE_NOWRITE);
    EXPECT_THAT(reopen().keys(), IsEmpty());
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("is kept as Scores.json.corrupt")));
    EXPECT_EQ(opens.count(IN_OPEN), 5);
}

/// The start says how long it waits on, and gives up then: not before, and not so long after that it reads
/// the store once the other program lets go a little later.
TEST_F(LocalStoreTest, AStartThatTheFolderKeepsWaitingGivesUpAndLeavesTheStoreAsItIs)
{
    using Clock = std::chrono::steady_clock;
    const fs::path data = folder.path() / "data";
    const fs::path file = data / "Scores.json";
    folder.write("data/Scores.json", R"({"Best": 5000})");
    FolderLock held(data);
    // The seconds that a line gives, and when it was said.
    const auto seconds = [](const std::string& line, const char* words) {
        std::smatch found;
        return std::regex_search(line, found, std::regex(words)) ? std::stoi(found[1].str()) : -1;
    };
    Clock::time_point saidAt;
    std::jthread lettingGo;
    auto& sink = Diagnostics::instance().sink;
    const auto rigs = sink;
    sink = [&](const std::string& message) {
        rigs(message);
        if (const int waitsOn = seconds(message, "or in (\\d+) seconds without it\\.$"); waitsOn > 0) {
            saidAt = Clock::now();
            lettingGo = std::jthread([&held, waitsOn] {
                std::this_thread::sleep_for(std::chrono::seconds(waitsOn) + std::chrono::milliseconds(1500));
                held.letGo();
            });
        }
    };
    const ScopeExit restoring([&] { sink = rigs; });
    const Clock::time_point start = Clock::now();
    LocalStore& store = reopen();
    const Clock::time_point gaveUp = Clock::now();
    EXPECT_TRUE(store.get("Best").isUndefined()) << "The start waited on for longer than it said.";
    const std::vector<std::string> reports = takeReports();
    ASSERT_THAT(
        reports,
        ElementsAre(
            StartsWith("Waiting for another program to let the folder of the store " + file.string() + " go"),
            "Cannot read " + file.string() +
                ": Another program has held its folder for 5 seconds. The store is left as it "
                "is, and nothing is saved to it until the program starts again."));
    ASSERT_TRUE(lettingGo.joinable()) << "The start did not say how long it waits on.";
    // Bounded, not timed: a wait for the lock does not end before its time, however loaded the machine.
    EXPECT_GE(gaveUp - saidAt, std::chrono::seconds(seconds(reports[0], "in (\\d+) seconds")));
    EXPECT_GE(gaveUp - start, std::chrono::seconds(seconds(reports[1], "for (\\d+) seconds")));
    lettingGo.join();
    store.set("Best", 300);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(folder.read("data/Scores.json"), R"({"Best": 5000})");
}

/// The save's thread finds what another program wrote; the game's thread reads it into the store a few keys
/// at a frame, or at once when it is asked for.
TEST_F(LocalStoreTest, WhatAnotherProgramWroteBetweenSavesIsTheStoresOnceTheSaveLands)
{
    std::string before = R"({"Best": 1, "Gone": true, "Mine": 1)";
    std::string after = R"({"Best": 7, "Mine": 2)";
    for (int key = 0; key < 1000; ++key) {
        before += fmt::format(R"(, "Key{}": {})", key, key);
        after += fmt::format(R"(, "Key{}": {})", key, key * 10);
    }
    folder.write("data/Scores.json", before + "}");
    LocalStore& store = reopen();
    folder.write("data/Scores.json", after + R"(, "New": 1.50})");
    // The program's own key wins over what the other wrote.
    store.set("Mine", 3);
    EXPECT_TRUE(store.flush());

    EXPECT_EQ(store.get("Best"), Value(7));
    EXPECT_EQ(store.text("New"), "1.50");
    EXPECT_EQ(store.get("Mine"), Value(3));
    EXPECT_TRUE(store.get("Gone").isUndefined());
    const std::vector<Name> keys = store.keys();
    EXPECT_EQ(keys.size(), 1003U);
    EXPECT_THAT(keys, AllOf(Contains(Name("New")), Not(Contains(Name("Gone")))));
    for (int key = 0; key < 1000; ++key)
        ASSERT_EQ(store.get(fmt::format("Key{}", key)), Value(key * 10)) << key;

    // The next save writes what the store holds, which the file held.
    store.set("Best", 8);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(parseJson(folder.read("data/Scores.json")).as<DynamicObject>()->getMember("Mine"), Value(3));
    EXPECT_EQ(reopen().keys().size(), 1003U);
}

TEST_F(LocalStoreTest, AStoreThatItsOwnerMadeReadOnlyIsLeftAsItIs)
{
    const fs::path file = folder.path() / "data/Scores.json";
    struct Row {
        const char* name;
        mode_t mode;
        /// Of the file, when the tests may give it to somebody else; the user's otherwise.
        uid_t owner;
        bool throughALink;
    };
    const Row rows[] = {
        {"read-only", 0444, getuid(), false},
        {"the owner's alone, read-only", 0400, getuid(), false},
        {"read-only, through a link", 0444, getuid(), true},
        {"somebody else's", 0644, 65534, false},
    };
    for (const auto& [name, mode, owner, throughALink] : rows) {
        SCOPED_TRACE(name);
        const ScopeExit removing(
            [&] { fs::remove_all(folder.path() / "data"), fs::remove_all(folder.path() / "synced"); });
        const fs::path stored =
            folder.write(throughALink ? "synced/Scores.json" : "data/Scores.json", R"({"Best": 9})");
        if (throughALink)
            fs::create_directories(file.parent_path()), fs::create_symlink("../synced/Scores.json", file);
        if (owner != getuid() && chown(stored.c_str(), owner, getgid()) != 0)
            continue;
        chmod(stored.c_str(), mode);
        saveInVain();
        const std::string named =
            throughALink ? fs::weakly_canonical(stored).string() + " (through the link " + file.string() + ")"
                         : file.string();
        EXPECT_THAT(takeReports(), ElementsAre("Cannot write " + named +
                                               ": The file is read-only. The store is left as it is, and "
                                               "nothing is saved to it until the program starts again."));
        EXPECT_EQ(folder.read(stored.lexically_relative(folder.path())), R"({"Best": 9})");
        struct stat status {};
        stat(stored.c_str(), &status);
        EXPECT_EQ(status.st_mode & 07777, mode);
    }
}

TEST_F(LocalStoreTest, ASaveWritesTheKeysThatItChangedOverWhatTheFileHoldsThen)
{
    const fs::path file = folder.path() / "data/Scores.json";
    folder.write("data/Scores.json", R"({"Best": 1, "Name": "Ada"})");
    // Two programs that read the store at the same time, and a hand edit while they run.
    LocalStore first(file);
    LocalStore second(file);
    folder.write("data/Scores.json", R"({"Best": 1, "Name": "Ada", "Mine": "keep me"})");

    first.set("Best", 700);
    first.set("Name", "Ada");
    EXPECT_TRUE(first.flush());
    second.set("Level", 3);
    second.set("Name", "Bo");
    EXPECT_TRUE(second.flush());
    EXPECT_EQ(json("data/Scores.json"), R"({"Best":700,"Name":"Bo","Mine":"keep me","Level":3})");
    EXPECT_EQ(second.get("Best"), Value(700));
}

TEST_F(LocalStoreTest, WhatAHandEditBrokeWhileTheProgramRanIsKeptAsideBeforeTheSave)
{
    const fs::path file = folder.path() / "data/Scores.json";
    folder.write("data/Scores.json", R"({"Best": 1, "Mine": "keep me"})");
    LocalStore& store = reopen();
    const char* const broken[] = {"", "{\"Best\": 1, \"Mine\": \"keep me\",}", "[1]"};
    for (const char* content : broken) {
        SCOPED_TRACE(content);
        folder.write("data/Scores.json", content);
        store.set("Best", store.get("Best").toNumber() + 1);
        EXPECT_TRUE(store.flush());
        EXPECT_THAT(takeReports(), ElementsAre(AllOf(StartsWith("The store " + file.string() +
                                                                " is unusable and "
                                                                "is kept as Scores.json.corrupt"))));
    }
    EXPECT_EQ(json("data/Scores.json"), R"({"Best":4,"Mine":"keep me"})");
    EXPECT_THAT(folder.files(), ElementsAre("data/Scores.json", "data/Scores.json.corrupt",
                                            "data/Scores.json.corrupt-2", "data/Scores.json.corrupt-3"));
    for (std::size_t kept = 0; kept < std::size(broken); ++kept)
        EXPECT_EQ(folder.read(kept == 0 ? "data/Scores.json.corrupt"
                                        : fmt::format("data/Scores.json.corrupt-{}", kept + 1)),
                  broken[kept]);
}

TEST_F(LocalStoreTest, ASaveWritesThroughLinksAndKeepsTheFilesMode)
{
    struct Row {
        /// Where the store's name leads, link by link; the last is the file.
        std::vector<std::string> chain;
        /// Of the file before the save; none for a new store.
        std::optional<mode_t> mode;
    };
    const Row rows[] = {
        {{"data/Scores.json"}, 0644},
        {{"data/Scores.json"}, std::nullopt},
        {{"data/Scores.json", "synced/Scores.json"}, 0644},
        {{"data/Scores.json", "synced/Link.json", "synced/Scores.json"}, 0640},
        {{"data/Scores.json", "synced/New.json"}, std::nullopt},
    };
    for (const auto& [chain, mode] : rows) {
        SCOPED_TRACE(chain.back());
        fs::create_directories(folder.path() / "data");
        fs::create_directories(folder.path() / "synced");
        for (std::size_t link = 0; link + 1 < chain.size(); ++link)
            fs::create_symlink(
                fs::path(chain[link + 1]).lexically_relative(fs::path(chain[link]).parent_path()),
                folder.path() / chain[link]);
        if (mode)
            chmod(folder.write(chain.back(), R"({"Best": 1})").c_str(), *mode);

        LocalStore& store = reopen();
        store.set("Best", 2);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(json(chain.back()), R"({"Best":2})");
        struct stat status {};
        lstat((folder.path() / chain.back()).c_str(), &status);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_mode & 07777, mode.value_or(0600));
        for (std::size_t link = 0; link + 1 < chain.size(); ++link)
            EXPECT_TRUE(fs::is_symlink(folder.path() / chain[link])) << chain[link];
        EXPECT_THAT(folder.files(), Each(Not(HasSubstr("draft"))));
        fs::remove_all(folder.path() / "data");
        fs::remove_all(folder.path() / "synced");
    }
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

/// A player keeps the store through a link on a small disk of its own, or in a folder of theirs. A game over
/// saves a new best in two saves; the first lands, and the second fails: the disk has filled, it has been
/// mounted read-only, or the folder made the owner's alone (555) for a game that another user runs. Once the
/// cause is gone, the next save writes what the failed one was to write with what it writes itself, or the
/// end of the program does; while it stays, the end names what the file lacks, with the cause.
TEST_F(LocalStoreTest, AFailedSaveIsSavedByTheNextSaveOrTheEndWhichNamesWhatTheFileStillLacks)
{
    const fs::path data = folder.path() / "data";
    const fs::path synced = folder.path() / "synced";
    const fs::path file = data / "Scores.json";
    fs::create_directories(data);
    fs::create_directories(synced);
    fs::create_symlink("../synced/Scores.json", file);
    const std::string named = (synced / "Scores.json").string() + " (through the link " + file.string() + ")";
    // A disk of 64 KiB, as root may mount one.
    const bool mounted = mount("tmpfs", synced.c_str(), "tmpfs", 0, "size=64k") == 0;
    const std::string notMounted = std::strerror(errno);
    const ScopeExit unmounting([&] {
        if (mounted)
            umount2(synced.c_str(), MNT_DETACH);
    });
    const auto remount = [&](unsigned long flags) {
        ASSERT_EQ(mount("tmpfs", synced.c_str(), "tmpfs", MS_REMOUNT | flags, "size=64k"), 0)
            << std::strerror(errno);
    };
    const fs::path filler = synced / "filler";
    struct Row {
        const char* name;
        bool onASmallDisk;
        std::function<void()> make;
        std::function<void()> clear;
        const char* cause;
    };
    const Row rows[] = {
        {"a folder that the player may not write", false, [&] { chmod(synced.c_str(), 0555); },
         [&] { chmod(synced.c_str(), 0755); }, "Permission denied"},
        {"a full disk", true,
         [&] {
             std::ofstream fill(filler, std::ios::binary);
             const std::string page(4096, 'x');
             while (fill.write(page.data(), static_cast<std::streamsize>(page.size())) && fill.flush()) {
             }
         },
         [&] { fs::remove(filler); }, "No space left on device"},
        {"a disk mounted read-only", true, [&] { remount(MS_RDONLY); }, [&] { remount(0); },
         "The disk is read-only"},
    };
    enum class Then { nextSave, end, staysSo };
    for (const Row& row : rows)
        for (const Then then : {Then::nextSave, Then::end, Then::staysSo}) {
            SCOPED_TRACE(fmt::format("{}, {}", row.name,
                                     then == Then::nextSave ? "then the next save"
                                     : then == Then::end    ? "then the end"
                                                            : "until the end"));
            if (row.onASmallDisk && !mounted)
                GTEST_SKIP() << "Cannot mount a small disk here (" << notMounted << "): that takes root.";
            folder.write("synced/Scores.json", R"({"Best": 100})");
            const HonouringPermissions asAUser;
            LocalStore& store = reopen();
            store.set("NewBest", 700);
            ASSERT_TRUE(store.flush());
            row.make();
            store.set("Best", 700);
            EXPECT_FALSE(store.flush());
            EXPECT_THAT(takeReports(), ElementsAre("Cannot write " + named + ": " + row.cause));
            if (then == Then::staysSo) {
                store.finishOrName({});
                const std::vector<std::string> said = takeReports();
                EXPECT_THAT(said, ElementsAre("Cannot write " + named + ": " + row.cause +
                                              ". The new value of Best is lost."));
                EXPECT_EQ(json("synced/Scores.json"), R"({"Best":100,"NewBest":700})");
                EXPECT_EQ(namedAsLost(said.empty() ? "" : said.back()), lackedBy(file, store));
                row.clear();
                // What the end named stays to be saved.
                EXPECT_TRUE(store.flush());
                EXPECT_EQ(json("synced/Scores.json"), R"({"Best":700,"NewBest":700})");
                continue;
            }
            row.clear();
            if (then == Then::nextSave) {
                store.set("Level", 2);
                EXPECT_TRUE(store.flush());
                EXPECT_EQ(json("synced/Scores.json"), R"({"Best":700,"NewBest":700,"Level":2})");
            }
            store.finishOrName({});
            EXPECT_THAT(takeReports(), IsEmpty());
            EXPECT_EQ(parseJson(folder.read("synced/Scores.json")).as<DynamicObject>()->getMember("Best"),
                      Value(700));
            EXPECT_THAT(folder.files(), Each(Not(HasSubstr("draft"))));
        }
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
        // However slow the machine, each round's writer has saved once before it is killed, at a later moment
        // of its next saves in each round.
        const bool saved = eventually([&] {
            return parseJson(folder.read("data/Scores.json"))
                       .as<DynamicObject>()
                       ->getMember("Best")
                       .toNumber() > best;
        });
        if (saved)
            std::this_thread::sleep_for(std::chrono::milliseconds(round * 3));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(saved) << "after round " << round;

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
