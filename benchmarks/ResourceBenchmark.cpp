/*
 * Loads every file of a known resource kind from the rig's asset folder and runs frames until none
 * is pending. The time includes making the rig, which is new in each iteration.
 */
#include "engine/resource/ResourceManager.h"
#include "engine/resource/bundle/ResourceBundle.h"
#include "support/EngineRig.h"

#include <benchmark/benchmark.h>

namespace dve::test {
namespace {

std::vector<Ref<Resource>> requestEveryFile(const std::filesystem::path& folder)
{
    std::vector<Ref<Resource>> resources;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the caller reports the empty list. Files for which `kindOfFile` returns null
    // are passed over.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, ignored))
        if (const Class* kind = ResourceBundle::kindOfFile(file.path().filename().string()))
            resources.push_back(DVE::resourceManager().load(file.path(), *kind));
    return resources;
}

/// Reading and decoding everything that the game ships, which is what the splash screen waits for.
void loadEveryAsset(benchmark::State& state)
{
    for (auto _ : state) {
        EngineRig rig;
        const std::vector<Ref<Resource>> resources = requestEveryFile(rig.assets.path);
        int frames = 0;
        for (; std::ranges::any_of(resources, &Resource::isPending); ++frames)
            rig.frame();

        state.counters["files"] = static_cast<double>(resources.size());
        state.counters["frames"] = frames;
        // `SkipWithError` does not leave the loop by itself, hence the `return`.
        if (resources.empty() || std::ranges::any_of(resources, &Resource::didFail))
            return state.SkipWithError("The assets are missing or damaged.");
    }
}
BENCHMARK(loadEveryAsset)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace dve::test
