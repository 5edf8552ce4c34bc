/*
 * Times the physics step for a grid of moving trigger circles, with or without a write to each
 * sensor's position beforehand. `addSensor` builds one entity with its shape and hands it to the
 * manager, and `stepSensors` then calls the manager's `onFrame` itself instead of ticking the rig.
 */
#include "AllocationCounter.h"
#include "physics/VeskSpatialComponent.h"
#include "physics/shapes/CircleCollisionShape.h"
#include "support/EngineRig.h"

namespace dve::bench {
namespace {

Ref<VeskSpatialComponent> addSensor(VeskManagerComponent& manager, Point position)
{
    const auto shape = makeRef<CircleCollisionShape>();
    shape->setIsTrigger(true);
    const auto spatial =
        test::EngineRig::addComponent<VeskSpatialComponent>(test::EngineRig::newEntity(), "Spatial");
    spatial->setBodyType(&BodyTypeEnum::KINEMATIC);
    spatial->setCollisionShapes({shape});
    spatial->setPosition(position);
    spatial->setLinearVelocity({-300, 130});
    // The manager is set last, once body type, shape, position and velocity are in place.
    spatial->setSpatialManager(&manager);
    return spatial;
}

/// One step of so many moving sensors, which overlap in pairs. With `written`, each also has its position
/// set before the step, as the game's rules do. "each" is the time for one sensor.
void stepSensors(benchmark::State& state, bool written)
{
    using test::EngineRig;
    EngineRig rig(EngineRig::Configuration::Shipping);
    const auto manager =
        EngineRig::addComponent<VeskManagerComponent>(EngineRig::newEntity(), "SpatialManager");
    std::vector<Ref<VeskSpatialComponent>> sensors;
    // Integer division makes the pairs: sensors 0 and 1 are at x = 0 and 30, sensors 2 and 3 at
    // 120 and 150. Sensor 99 ends the first row at x = 5910, and sensor 100 starts the next at x =
    // 0, y = 120.
    for (int made = 0; made < state.range(); ++made)
        sensors.push_back(addSensor(*manager, {made / 2 % 50 * 120.0 + made % 2 * 30, made / 100 * 120.0}));

    const auto step = [&] {
        if (written)
            for (const auto& sensor : sensors)
                sensor->setY(sensor->y() + 1);
        manager->onFrame(1.0 / Stage::frameRate);
    };
    for (int warmUp = 0; warmUp < 30; ++warmUp)
        step();

    const AllocationCounter allocations(state);
    for (auto _ : state)
        step();
    // The library multiplies the count by the iterations, divides by the time and inverts the
    // result. A step of 2 ms with 1,000 sensors thus shows as 2 µs.
    state.counters["each"] = {static_cast<double>(state.range()),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

BENCHMARK_CAPTURE(stepSensors, moving, false)
    ->Name("Physics/movingSensors")
    ->Arg(100)
    ->Arg(1'000)
    ->Arg(5'000);
BENCHMARK_CAPTURE(stepSensors, written, true)
    ->Name("Physics/writtenSensors")
    ->Arg(100)
    ->Arg(1'000)
    ->Arg(5'000);

} // namespace
} // namespace dve::bench
