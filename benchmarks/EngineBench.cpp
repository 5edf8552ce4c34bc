/*
 * Measures the engine's basic costs: reading a property by path, ticking idle components, drawing
 * the open log console, and making and destroying entities from code and from XML. Each benchmark
 * sets up its own EngineRig before the loop. Those that create objects also remove them within the
 * iteration, so the number of live entities does not grow from one iteration to the next and the
 * time covers both halves.
 */
#include "AllocationCounter.h"
#include "engine/components/DataComponent.h"
#include "engine/components/TickedComponent.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/core/objects/DVGroup.h"
#include "engine/debug/logViewer/LogViewer.h"
#include "support/EngineRig.h"

namespace dve::bench {
namespace {

using test::EngineRig;

// Passed to each rig here except the one in consoleFrame, which takes the default configuration.
constexpr auto shipping = EngineRig::Configuration::Shipping;

// The path is read through the entity "Bird". "@Data.lives" names a member of its Data component
// directly, while "#Bird.Data.home.x" starts from the entity's name and goes one level deeper,
// into the Point.
void readProperty(benchmark::State& state, const char* path)
{
    const EngineRig rig(shipping);
    const auto entity = EngineRig::newEntity("Bird");
    const auto data = EngineRig::addComponent<DataComponent>(entity, "Data");
    data->setMember("lives", 3);
    data->setMember("home", Point{1, 2});
    const auto reference = makeRef<PropertyReference>(path);
    // The first read resolves the path and fills the reference's cache.
    benchmark::DoNotOptimize(entity->getProperty(reference));

    const AllocationCounter allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(entity->getProperty(reference));
}
BENCHMARK_CAPTURE(readProperty, cached, "@Data.lives")->Name("Property/cached");
BENCHMARK_CAPTURE(readProperty, nested, "#Bird.Data.home.x")->Name("Property/nested");

void idleTick(benchmark::State& state)
{
    EngineRig rig(shipping);
    for (int made = 0; made < state.range(); ++made)
        EngineRig::addComponent<TickedComponent>(EngineRig::newEntity(), "Ticked");
    // A tick before the loop keeps the first-tick work of the new components out of the time.
    rig.ticks();

    // Gives the library the N for its linear fit; the range runs over 100, 1,000 and 10,000
    // components.
    state.SetComplexityN(state.range());
    const AllocationCounter allocations(state);
    for (auto _ : state)
        rig.ticks();
}
BENCHMARK(idleTick)
    ->Name("Loop/idleTick")
    ->RangeMultiplier(10)
    ->Range(100, 10'000)
    ->Complexity(benchmark::oN);

/// A frame of the open console on a full screen of long lines; with 1, it has a new line to show.
void consoleFrame(benchmark::State& state)
{
    EngineRig rig;
    rig.stage.setStageSize(1280, 720);
    // The key event has to come before the next line, which takes the stage's last child to be the
    // LogViewer.
    rig.stage.sendKeyEvent(makeRef<KeyboardEvent>(KeyboardEvent::KEY_DOWN, 192));
    auto& viewer = *rig.stage.children().back().as<LogViewer>();
    const std::string line(100, 'x');
    for (int index = 0; index < 1000; ++index)
        viewer.addLogMessage("INFO", "bench::Bench", line);
    // Shows the 1,000 lines once, so that the loop does not pay for their first frame.
    rig.frame();

    for (auto _ : state) {
        if (state.range() == 1)
            viewer.addLogMessage("WARNING", "bench::Bench", line);
        rig.frame();
    }
}
BENCHMARK(consoleFrame)
    ->Name("Console/frame")
    ->ArgName("newLine")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void createAndDestroy(benchmark::State& state)
{
    const EngineRig rig(shipping);
    for (auto _ : state) {
        for (int made = 0; made < state.range(); ++made)
            EngineRig::addComponent<TickedComponent>(EngineRig::newEntity({}, "Flake"), "Ticked");
        // Clearing belongs to the timed work, and it lets the next iteration start without the
        // entities of this one.
        DVE::rootGroup()->clear();
    }
}
BENCHMARK(createAndDestroy)->Name("Entity/createAndDestroy")->Arg(10'000)->Unit(benchmark::kMillisecond);

void buildFromXml(benchmark::State& state)
{
    const EngineRig rig(shipping);
    // The template is defined once, outside the loop, which then times only instantiating and
    // clearing.
    EngineRig::define(R"(<template name="Flake" alias="Flake">
        <component type="TickedComponent" name="Ticked"><updatePriority>1</updatePriority></component>
        <component type="DataComponent" name="Data">
          <points type="int">5</points><home type="Point"><x>1</x><y>2</y></home>
        </component></template>)");
    for (auto _ : state) {
        for (int made = 0; made < state.range(); ++made)
            DVE::templateManager().instantiateEntity("Flake");
        DVE::rootGroup()->clear();
    }
}
BENCHMARK(buildFromXml)->Name("Entity/buildFromXml")->Arg(1000)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// A level's group of named entities, each of which refers to the one before it and to the scene.
void buildGroupFromXml(benchmark::State& state)
{
    const EngineRig rig(shipping);
    std::string level = R"(<entity name="Scene"><component type="DataComponent" name="Data"/></entity>)";
    std::string group = R"(<group name="Flakes">)";
    for (int made = 0; made < state.range(); ++made) {
        // Flake0 has no predecessor and so refers to "Scene"; Flake1 refers to "Flake0", Flake2 to
        // "Flake1", and so on in a chain.
        level += fmt::format(R"(<entity name="Flake{}"><component type="DataComponent" name="Data">
            <previous nameReference="{}"/><scene componentReference="Scene" componentName="Data"/>
            <points type="int">5</points></component></entity>)",
                             made, made == 0 ? "Scene" : fmt::format("Flake{}", made - 1));
        group += fmt::format(R"(<objectReference name="Flake{}"/>)", made);
    }
    EngineRig::define(level + group + "</group>");
    // The scene is not listed in the group. It is made once here and outlives each `destroy()`, so
    // the `scene` reference of every flake has a target in each iteration.
    DVE::templateManager().instantiateEntity("Scene");
    for (auto _ : state) {
        DVE::templateManager().instantiateGroup("Flakes");
        DVE::lookup("Flakes")->destroy();
    }
}
BENCHMARK(buildGroupFromXml)
    ->Name("Entity/buildGroupFromXml")
    ->Arg(1000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dve::bench
