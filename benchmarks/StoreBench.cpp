#include "drive/GameRig.h"
#include "platform/io/LocalStores.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace quillmoor::bench {
namespace {

using namespace dve;
using test::GameRig;

/// The frames of a game over, from the last tick of the run until the overlay has shown the best score for
/// a while: the longest of them, and all of them together, in real time.
void measureGameOver(benchmark::State& state, const std::string& store, bool lockHeld)
{
    const dve::test::TemporaryFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    folder.write("data/HighScores.json", store);
    double longest = 0;
    double total = 0;
    for (auto _ : state) {
        GameRig game;
        Runtime::install<LocalStores>(data);
        game.start();
        game.tap({980, 530});
        // As a script that edits the store holds its folder, for longer than the game over lasts.
        const int lock = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (lockHeld)
            flock(lock, LOCK_EX);
        GameRig::set("#ScoreTxt.Properties.score", 700);
        GameRig::set("#StokeTxt.Properties.stoke", 0);
        for (int frame = 0; frame < 90; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            game.frame();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, seconds);
            total += seconds;
        }
        close(lock);
    }
    state.counters["longestFrameMs"] = longest * 1000;
    state.counters["gameOverMs"] = total * 1000 / static_cast<double>(state.iterations());
}

void gameOverWithTheFolderLocked(benchmark::State& state)
{
    measureGameOver(state, R"({"BestScore": 100})", true);
}
BENCHMARK(gameOverWithTheFolderLocked)
    ->Name("Store/gameOverWithTheFolderLocked")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// A store that has gathered 100,000 keys, 2.5 MB.
void gameOverWithALargeStore(benchmark::State& state)
{
    std::string store = "{\"BestScore\": 100";
    for (int key = 0; key < 100'000; ++key)
        store += fmt::format(",\n  \"Key{:05}\": \"{:07}\"", key, key);
    store += "\n}\n";
    measureGameOver(state, store, false);
}
BENCHMARK(gameOverWithALargeStore)
    ->Name("Store/gameOverWithALargeStore")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
} // namespace quillmoor::bench
