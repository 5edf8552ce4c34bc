#include "AllocationCounter.h"
#include "platform/rigidbody/RigidWorld.h"

#include <benchmark/benchmark.h>

namespace dve::bench {
namespace {

/// One step of a world alone, with so many moving sensors, which overlap in pairs, as the level's sensors do.
/// "each" is the time for one sensor.
void stepWorldOfSensors(benchmark::State& state)
{
    const auto world = makeRef<RigidWorld>();
    for (int made = 0; made < state.range(); ++made) {
        const auto body = makeRef<RigidBody>(RigidBody::Kind::Kinematic);
        const auto shape = RigidShape::circle(10);
        shape->setSensor(true);
        body->addShape(*shape);
        body->setPosition({made / 2 % 50 * 120.0 + made % 2 * 30, made / 100 * 120.0});
        body->setVelocity({-300, 130});
        world->add(*body);
    }
    for (int warmUp = 0; warmUp < 30; ++warmUp)
        world->step(1.0 / 60);

    const AllocationCounter allocations(state);
    for (auto _ : state)
        world->step(1.0 / 60);
    state.counters["each"] = {static_cast<double>(state.range()),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

BENCHMARK(stepWorldOfSensors)->Name("Physics/worldOfSensors")->Arg(100)->Arg(1'000)->Arg(5'000);

} // namespace
} // namespace dve::bench
