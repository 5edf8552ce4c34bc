/*
 * Times `DisplayListLayer::picture()` for a few small stages that stay as they are or change in
 * one place per iteration. Each benchmark makes a PlatformRig, fills its stage and hands `measure`
 * a callable that makes the change, so building the scene stays outside the timed loop.
 */
#include "AllocationCounter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayListLayer.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/PlatformRig.h"

namespace dve::bench {
namespace {

/// Asks for the picture in every iteration, after `change`.
template <class Change>
void measure(benchmark::State& state, Change change)
{
    DisplayListLayer& layer = DisplayListLayer::instance();
    // The layer gives two pictures before the counter starts, so that work done only for the first
    // ones is neither timed nor counted.
    layer.picture();
    layer.picture();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        change();
        benchmark::DoNotOptimize(layer.picture());
    }
}

/// Lays out what the console shows, and gives its command line.
Ref<TextField> addConsole(Stage& stage)
{
    const auto panel = makeRef<Sprite>();
    panel->graphics().beginFill(0x111111, 0.95);
    panel->graphics().drawRect({0, 0, 1920, 720});
    // The bitmap has to stay the panel's first child, as displayListConsoleWithNewOutput finds it
    // by index 0.
    panel->addChild(makeRef<Bitmap>(makeRef<BitmapData>(1909, 690, false, 0)));
    const auto input = makeRef<TextField>();
    input->setY(697);
    input->setWidth(1909);
    input->setHeight(18);
    panel->addChild(input);
    stage.addChild(panel);
    return input;
}

void displayListOfEmptyContainers(benchmark::State& state)
{
    test::PlatformRig rig;
    for (int count = 0; count < 4; ++count)
        rig.stage.addChild(makeRef<Sprite>());
    measure(state, [] {});
}
BENCHMARK(displayListOfEmptyContainers);

void displayListFadingSplash(benchmark::State& state)
{
    test::PlatformRig rig;
    const auto splash = makeRef<Bitmap>(makeRef<BitmapData>(1920, 1080, false, 0x336699));
    rig.stage.addChild(splash);
    // An alpha of 0.5 turns into 0.6 and any other into 0.5, so each iteration sets a value other
    // than the one it has just read.
    measure(state, [&] { splash->setAlpha(splash->alpha() == 0.5 ? 0.6 : 0.5); });
}
BENCHMARK(displayListFadingSplash)->Unit(benchmark::kMillisecond);

void displayListIdleConsole(benchmark::State& state)
{
    test::PlatformRig rig;
    addConsole(rig.stage);
    measure(state, [] {});
}
BENCHMARK(displayListIdleConsole);

void displayListConsoleWithNewOutput(benchmark::State& state)
{
    test::PlatformRig rig;
    // Goes from the text field up to its panel, and from there down to the bitmap at index 0.
    const auto output = Ref(addConsole(rig.stage)->parent()->getChildAt(0)).as<Bitmap>();
    measure(state, [&] { output->bitmapData()->setPixel32(0, 0, 0xFFFFFF); });
}
BENCHMARK(displayListConsoleWithNewOutput)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dve::bench
