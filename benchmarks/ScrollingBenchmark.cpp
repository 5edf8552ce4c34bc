/*
 * Times a frame of the engine followed by drawing the current GPU layer into a QuadBatch, with
 * three backgrounds that share one image and scroll at different speeds. Warm-up and loop use the
 * same `drawFrame`.
 */
#include "AllocationCounter.h"
#include "platform/gpu/GpuSystem.h"
#include "support/SceneRig.h"

namespace dve::bench {
namespace {

using namespace test;

/// A frame of three scrolling backgrounds, up to the quads that the GPU would get.
void frameOfThreeBackgrounds(benchmark::State& state)
{
    EngineRig engine(EngineRig::Configuration::Shipping);
    const SceneRig scene(1920, 1080);
    provideImage("sky.png", makeRef<BitmapData>(64, 64));
    for (const double speed : {-23, -40, -900})
        SceneRig::spawn("ScrollingBitmapRendererG2D", "<fileName>sky.png</fileName>" +
                                                          pointXml("size", 2048, 2048) +
                                                          pointXml("scrollSpeed", speed, 0));
    QuadBatch batch;
    const auto drawFrame = [&] {
        engine.frame();
        // The batch is reused, so without this the quads of earlier frames would pile up.
        batch.clear();
        // Maps stage pixels to clip space: (0, 0) goes to (-1, 1) and (1920, 1080) to (1, -1).
        GpuSystem::instance().current()->draw(batch, {2.0 / 1920, 0, 0, -2.0 / 1080, -1, 1});
    };
    for (int count = 0; count < 5; ++count)
        drawFrame();
    // Reads the last warm-up frame, as `front()` needs a batch that has at least one run.
    state.counters["quads"] = batch.runs().front().quadCount;

    const AllocationCounter allocations(state);
    for (auto _ : state)
        drawFrame();
}
BENCHMARK(frameOfThreeBackgrounds);

} // namespace
} // namespace dve::bench
