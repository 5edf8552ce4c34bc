#include "AllocationCounter.h"
#include "drive/GameRig.h"
#include "platform/input/TouchSource.h"
#include "platform/stage/OffscreenView.h"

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

} // namespace
} // namespace quillmoor::bench
