/*
 * Times the evaluation of single script expressions, and the tick that GlobalExpressionManager
 * does on its own. The entity, component and member names set up in `Expression` are the ones that
 * the captured texts at the end refer to, so the two must change together.
 */
#include "AllocationCounter.h"
#include "engine/components/DataComponent.h"
#include "engine/core/GlobalExpressionManager.h"
#include "engine/core/input/InputManager.h"
#include "engine/scripting/ExpressionReference.h"
#include "support/EngineRig.h"

namespace dve::bench {

namespace {

/// Stands for a spatial component: its `y` is a described property, not an entry of a table.
class Place final : public EntityComponent {
    DVE_CLASS(Place)

    double _y = 540;
};

void Place::describe(ClassBuilder<Place>& type)
{
    // The getter reads `_y`, so `Self.Spatial.y` is 540. With a touch at y = 200, the steer
    // expression gives 540 - (540 - 200) * 0.1 = 506.
    type.named("Place").extends<EntityComponent>().property("y", [](Place& place) { return place._y; });
}

void Expression(benchmark::State& state, const char* text)
{
    test::EngineRig engine(test::EngineRig::Configuration::Shipping);
    const Ref<IEntity> bird = engine.newEntity("Bird");
    engine.addComponent<Place>(bird, "Spatial");
    engine.addComponent<DataComponent>(engine.newEntity("StokeTxt"), "Properties")->setMember("stoke", 3);
    // The touch comes before the tick and the first evaluation, so that the steer expression has a
    // touch point to read.
    DVE::inputManager().simulateTouch({{Touch{.phase = TouchPhase::BEGAN, .globalX = 300, .globalY = 200}}});
    engine.ticks();

    const auto expression = makeRef<ExpressionReference>(text, bird->Self());
    // Evaluated once up front, so that work done only the first time stays out of the measurement.
    expression->value();
    const AllocationCounter allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(expression->value());
}

void GameGlobalsTick(benchmark::State& state)
{
    test::EngineRig engine(test::EngineRig::Configuration::Shipping);
    engine.ticks();
    const AllocationCounter allocations(state);
    // Calls this one manager directly, so the rest of the engine's tick is not in the time.
    for (auto _ : state)
        GlobalExpressionManager::instance().onTick(ProcessManager::TICK_RATE);
}

} // namespace

BENCHMARK_CAPTURE(Expression, steer, "Self.Spatial.y - ((Self.Spatial.y - Game.Touch.TouchPoint1.y) * 0.1)");
BENCHMARK_CAPTURE(Expression, member, "Entity.StokeTxt.Properties.stoke - 1");
BENCHMARK_CAPTURE(Expression, point, "setPoint( Game.Screen.width + 150 ,  -100 )");
BENCHMARK(GameGlobalsTick);

} // namespace dve::bench
