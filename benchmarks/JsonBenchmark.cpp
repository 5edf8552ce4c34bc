#include "foundation/markup/Json.h"
#include "foundation/values/DynamicObject.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace dve::bench {
namespace {

/// Ten times the items should take ten times as long.
void atTwoSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

/// A list of many small containers, as a large store, an atlas's frame list or a server's answer holds.
void readManyObjects(benchmark::State& state)
{
    std::string text = "[";
    for (std::int64_t index = 0; index < state.range(); ++index)
        text += index == 0 ? "{}" : ",{}";
    text += "]";

    state.SetComplexityN(state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(parseJson(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(readManyObjects)->Name("Json/readManyObjects")->Apply(atTwoSizes);

/// One object with many members, as a store that has gathered many keys is written at every save.
void writeManyMembers(benchmark::State& state)
{
    const Ref<DynamicObject> object = makeRef<DynamicObject>();
    for (std::int64_t index = 0; index < state.range(); ++index)
        object->members().set(Name(fmt::format("key{}", index)), static_cast<double>(index));

    state.SetComplexityN(state.range());
    std::size_t written = 0;
    for (auto _ : state)
        written += toJson(object).size();
    state.SetBytesProcessed(static_cast<std::int64_t>(written));
}
BENCHMARK(writeManyMembers)->Name("Json/writeManyMembers")->Apply(atTwoSizes);

} // namespace
} // namespace dve::bench
