#include "AllocationCounter.h"
#include "rendering2D/scene/SceneLayer.h"
#include "support/SceneRig.h"

namespace dve::bench {
namespace {

using namespace test;

/// Counts the frames in which the scene is to sort its first layer: it runs after the renderers have marked
/// the layer and before the scene sorts it.
class SortCounter final : public AnimatedComponent {
public:
    explicit SortCounter(const SceneLayer& layer) : _layer(layer) { updatePriority = -5; }

    void onFrame(double) override { sorts += _layer.needSort() ? 1 : 0; }

    std::int64_t sorts = 0;

private:
    const SceneLayer& _layer;
};

/// Sprites as the game has them, which move and turn. They use one sheet, so that thousands are quick to
/// make.
struct MovingSprites : EngineRig, SceneRig {
    explicit MovingSprites(std::int64_t count) : EngineRig(Configuration::Shipping), SceneRig(1920, 1080)
    {
        provideImage("atlas.png", makeRef<BitmapData>(64, 64));
        provideJson("atlas.json", packedFrameList({packedFrame("flake", {0, 0, 64, 64})}));
        build("<entity name='Sheets'>" + sheetXml("SpriteSheetComponentG2D") + "</entity>");
        frame();
        for (int index = 0; index < count; ++index) {
            const auto entity =
                spawn("SpriteSheetRendererG2D",
                      R"(<spriteSheet componentReference="Sheets" componentName="SpriteSheet"/>
                                         <sizeProperty>@Spatial.size</sizeProperty>)",
                      pointXml("linearVelocity", 60, 30) + "<angularVelocity>45</angularVelocity>");
            last = &componentOf<DisplayObjectRenderer>(entity, "Renderer");
        }
        ticks(3);
        sortCounter = makeRef<SortCounter>(dynamic_cast<SceneLayer&>(*scene->getLayer(0)));
        newEntity()->addComponent(sortCounter, "SortCounter");
    }

    /// Reports the sorts of each iteration as the counter "sorts". Adding a counter allocates, so this comes
    /// after the count of allocations.
    void reportSorts(benchmark::State& state) const
    {
        state.counters["sorts"] =
            benchmark::Counter(static_cast<double>(sortCounter->sorts), benchmark::Counter::kAvgIterations);
    }

    Ref<DisplayObjectRenderer> last;
    Ref<SortCounter> sortCounter;
};

/// From 100 to 10,000, with steps between 1,000 and 5,000, where the sprites outgrow the processor's caches.
void spriteCounts(benchmark::internal::Benchmark* benchmark)
{
    for (const int count : {100, 1'000, 2'000, 3'000, 5'000, 10'000})
        benchmark->Arg(count);
}

/// One tick and one frame pass, in which every sprite gets a new transform.
void framePassOverMovingSprites(benchmark::State& state)
{
    MovingSprites sprites(state.range());
    state.SetComplexityN(state.range());
    {
        const AllocationCounter allocations(state);
        for (auto _ : state)
            sprites.ticks();
    }
    sprites.reportSorts(state);
}
BENCHMARK(framePassOverMovingSprites)->Apply(spriteCounts)->Complexity(benchmark::oN);

/// The same with a sort in every frame, as one sprite goes from the front to the back or returns.
void framePassWithASort(benchmark::State& state)
{
    MovingSprites sprites(state.range());
    state.SetComplexityN(state.range());
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            sprites.last->setZIndex(sprites.last->zIndex() < 0 ? 1 : -1);
            sprites.ticks();
        }
    }
    sprites.reportSorts(state);
}
BENCHMARK(framePassWithASort)->Apply(spriteCounts)->Complexity(benchmark::oN);

} // namespace
} // namespace dve::bench
