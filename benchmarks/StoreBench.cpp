#include "drive/GameRig.h"
#include "platform/io/LocalStores.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmoor::bench {
namespace {

using namespace dve;
using test::GameRig;

/// As a script that edits the store holds its folder: for so many seconds from now, in a process of its own.
pid_t holdFolder(const std::filesystem::path& folder, int seconds)
{
    const pid_t holder = fork();
    if (holder == 0) {
        flock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), LOCK_EX);
        sleep(seconds);
        _exit(0);
    }
    const int probe = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (flock(probe, LOCK_EX | LOCK_NB) == 0) {
        flock(probe, LOCK_UN);
        usleep(1000);
    }
    close(probe);
    return holder;
}

/// A store that has gathered 100,000 keys, 2.5 MB; `round` gives each key another value.
std::string largeStore(int round = 0)
{
    std::string store = "{\"BestScore\": 100";
    for (int key = 0; key < 100'000; ++key)
        store += fmt::format(",\n  \"Key{:05}\": \"{:07}\"", key, key + round);
    store += "\n}\n";
    return store;
}

/// The frames of a game over, from the last tick of the run until the overlay has shown the best score for
/// a while and the save has landed: the longest of them, the one in which the save landed, and all of them
/// together, in real time, and how many there were. `edit` is written over the store, as another program
/// would, once the game has read it.
void measureGameOver(benchmark::State& state, const std::string& store, int lockSeconds,
                     const std::string& edit = {})
{
    const dve::test::TemporaryFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    double longest = 0;
    double landing = 0;
    double total = 0;
    double frames = 0;
    for (auto _ : state) {
        folder.write("data/HighScores.json", store);
        GameRig game;
        Runtime::install<LocalStores>(data);
        game.start();
        game.tap({980, 530});
        if (!edit.empty())
            folder.write("data/HighScores.json", edit);
        const pid_t holder = lockSeconds > 0 ? holdFolder(data, lockSeconds) : -1;
        GameRig::set("#ScoreTxt.Properties.score", 700);
        GameRig::set("#StokeTxt.Properties.stoke", 0);
        const LocalStore& highScores = LocalStores::instance().open("HighScores");
        bool saving = false;
        for (int frame = 0; frame < 90 || highScores.isSaving(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            game.frame();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (saving && !highScores.isSaving())
                landing = std::max(landing, seconds);
            saving = highScores.isSaving();
            longest = std::max(longest, seconds);
            total += seconds;
            ++frames;
        }
        if (holder > 0)
            waitpid(holder, nullptr, 0);
    }
    state.counters["longestFrameMs"] = longest * 1000;
    state.counters["landingFrameMs"] = landing * 1000;
    state.counters["gameOverMs"] = total * 1000 / static_cast<double>(state.iterations());
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
}

/// The folder is held for the seconds given.
void gameOverWithTheFolderLocked(benchmark::State& state)
{
    measureGameOver(state, R"({"BestScore": 100})", static_cast<int>(state.range()));
}
BENCHMARK(gameOverWithTheFolderLocked)
    ->Name("Store/gameOverWithTheFolderLocked")
    ->Arg(4)
    ->Arg(11)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void gameOverWithALargeStore(benchmark::State& state)
{
    measureGameOver(state, largeStore(), 0);
}
BENCHMARK(gameOverWithALargeStore)
    ->Name("Store/gameOverWithALargeStore")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

/// Another program changed one key of the large store, or all of them, while the game ran.
void gameOverWithALargeStoreChangedElsewhere(benchmark::State& state)
{
    std::string edit = largeStore(state.range() == 1 ? 0 : 1);
    if (state.range() == 1)
        edit.replace(edit.find("Key00000"), 8, "Key_edit");
    measureGameOver(state, largeStore(), 0, edit);
}
BENCHMARK(gameOverWithALargeStoreChangedElsewhere)
    ->Name("Store/gameOverWithALargeStoreChangedElsewhere")
    ->ArgName("keys")
    ->Arg(1)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
} // namespace quillmoor::bench
