#include "AllocationCounter.h"
#include "drive/GameRig.h"
#include "platform/input/TouchSource.h"
#include "platform/stage/OffscreenView.h"

#include <malloc.h>

namespace quillmoor::bench {
namespace {

using namespace dve;
using dve::bench::AllocationCounter;
using test::GameRig;

/// The game in the middle of a run, with all six friends on the slope and lives that do not run out.
struct MidRun : GameRig {
    MidRun()
    {
        start();
        tap({980, 530});
        set("#StokeTxt.Properties.stoke", 1'000'000);
        set("#SnowBallCount.Properties.snowballs", 1'000'000);
        set("#ScoreTxt.Properties.score", 60'000);
        _throwButton = *get("#SnowballThrowButton.BasicSpatial.position").asPoint();
        for (int frame = 0; frame < 30 * Stage::frameRate; ++frame)
            play();
    }

    /// One frame, with a snowball thrown in every second.
    void play()
    {
        const int phase = _frame++ % Stage::frameRate;
        if (phase == 0)
            TouchSource::instance().begin(0, _throwButton);
        else if (phase == 10)
            TouchSource::instance().end(0, _throwButton);
        frame();
    }

private:
    Point _throwButton;
    int _frame = 0;
};

/// Ticks and frame pass, without rasterising. What it allocates comes from snowballs, hits and new texts.
void simulateFrame(benchmark::State& state)
{
    MidRun game;
    const AllocationCounter allocations(state);
    for (auto _ : state)
        game.play();
}
BENCHMARK(simulateFrame)->Name("Game/simulateFrame")->Unit(benchmark::kMicrosecond)->Iterations(6000);

/// Every rule is idle and every renderer still.
void pausedFrame(benchmark::State& state)
{
    MidRun game;
    GameRig::set("#GlobalGameState.GameStateMachine.currentState", "GAME_PAUSED");
    game.frames(5 * Stage::frameRate);
    const AllocationCounter allocations(state);
    for (auto _ : state)
        game.frame();
}
BENCHMARK(pausedFrame)->Name("Game/pausedFrame")->Unit(benchmark::kMicrosecond)->Iterations(6000);

/// To be compared with Gpu/floorLayers.
void wholeFrame(benchmark::State& state)
{
    MidRun game;
    OffscreenView view;
    view.draw(1920, 1080);
    int mostDrawCalls = 0;
    for (auto _ : state) {
        game.play();
        view.draw(1920, 1080);
        mostDrawCalls = std::max(mostDrawCalls, view.counters().drawCalls);
    }
    state.counters["mostDrawCalls"] = mostDrawCalls;
}
BENCHMARK(wholeFrame)->Name("Game/wholeFrame")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

/// From nothing to the title page. The splash's fade is stepped, and so costs next to no real time.
void launch(benchmark::State& state)
{
    for (auto _ : state)
        GameRig().start();
}
BENCHMARK(launch)->Name("Game/launch")->Unit(benchmark::kMillisecond)->UseRealTime();

/// The game's level with the score label on that layer of its scene, as a modder may put it.
std::string levelWithTheScoreLabelOnLayer(const AssetFolder& assets, std::int64_t layer)
{
    std::string level(asText(assets.read("levels/level0.dvelevel")));
    const std::string label = "<entity name=\"ScoreLabel\"", onLayer0 = "<layerIndex>0</layerIndex>";
    const std::size_t found = level.find(onLayer0, level.find(label));
    if (found == std::string::npos)
        throw Error("The level has no layerIndex of 0 for the score label.");
    return level.replace(found, onLayer0.size(), fmt::format("<layerIndex>{}</layerIndex>", layer));
}

/// The start with the score label on layer N. `heapBytes` is what the started game holds on the heap, and
/// `allocs` what the start allocated: a layer costs one, whatever its number.
void launchWithTheScoreLabelOnLayer(benchmark::State& state)
{
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        GameRig game;
        game.assets.serve("levels/level0.dvelevel",
                          levelWithTheScoreLabelOnLayer(game.assets, state.range(0)));
        game.start();
        state.counters["heapBytes"] = {static_cast<double>(mallinfo2().uordblks - before),
                                       benchmark::Counter::kDefaults, benchmark::Counter::kIs1024};
    }
}
BENCHMARK(launchWithTheScoreLabelOnLayer)
    ->Name("Game/launchWithTheScoreLabelOnLayer")
    ->Arg(0)
    ->Arg(2'147'483'647)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace quillmoor::bench
