/*
 * Times ticks over many entities that carry the same rules, state machines or tweens. Each capture
 * at the end composes its components as markup; `tickEntities` wraps them in an entity with a Data
 * component, builds that as often as asked and ticks the rig. The markup may therefore rely on
 * `@Data.x` and `@Data.at`, and on the one GlobalGameState entity.
 */
#include "AllocationCounter.h"
#include "support/EngineRig.h"
#include "support/RuleMarkup.h"

namespace dve::bench {
namespace {

using namespace test::markup;
using test::EngineRig;

/// Ticks so many entities that have these components. "each" is the time for one of them.
void tickEntities(benchmark::State& state, const std::string& components)
{
    EngineRig rig(EngineRig::Configuration::Shipping);
    // The state's name has to match the one in the idle rule, or that rule would stop at its first
    // condition.
    EngineRig::build(
        entity("GlobalGameState", machine("A_STATE_WITH_A_LONG_NAME", "<A_STATE_WITH_A_LONG_NAME/>")));
    const std::string data = typed("x", "Number", "0.30000000000000004") + typed("at", "Point");
    const std::string xml = entity("", component("DataComponent", "Data", data) + components);
    for (int made = 0; made < state.range(); ++made)
        EngineRig::build(xml);
    rig.ticks(3);

    // Time divided by iterations and entities: a tick of 5 ms over 10,000 entities shows as 500
    // ns. It is set before the AllocationCounter is made, because adding a counter allocates.
    state.counters["each"] = {static_cast<double>(state.range()),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
    const AllocationCounter allocations(state);
    for (auto _ : state)
        rig.ticks();
}

// The first condition holds and the second does not, so that both are evaluated.
BENCHMARK_CAPTURE(tickEntities, idle,
                  rule(when("#GlobalGameState.State.currentState", "=", "A_STATE_WITH_A_LONG_NAME") +
                           when("@Data.x", "=", "2"),
                       assign("@Data.x", "0")))
    ->Name("Rules/idle")
    ->Arg(1'000)
    ->Arg(10'000);

// Builds a rule that waits for an event. The benchmarks send none, so what they time is the
// waiting and not the assignment.
std::string waitingFor(std::string_view conditionType, std::string_view eventType)
{
    return rule(field("_", typed("data", conditionType, field("eventType", eventType))),
                assign("@Data.x", "0"));
}

BENCHMARK_CAPTURE(tickEntities, touch, waitingFor("TouchEventConditionData", "touchBegin"))
    ->Name("Rules/idleTouch")
    ->Arg(1'000);

BENCHMARK_CAPTURE(tickEntities, collision, waitingFor("CollisionEventConditionData", "COLLISION_EVENT"))
    ->Name("Rules/idleCollision")
    ->Arg(1'000);

BENCHMARK_CAPTURE(
    tickEntities, constrained,
    machine("A", field("A", field("transitions", item("PropertyTransition",
                                                      field("property", "@Data.x") + field("value", "0"))))) +
        logicMap("@State", typed("A", "Array",
                                 item("ConstrainProperty",
                                      field("property", "@Data.x") +
                                          typed("source", "ExpressionReference", "Self.Data.x - 2")))))
    ->Name("Rules/machineAndConstraint")
    ->Arg(1'000);

BENCHMARK_CAPTURE(tickEntities, tweened,
                  rule("", item("InterpolateAction", field("propertyReference", "@Data.at") +
                                                         field("valueReference", "setPoint(100, 50)") +
                                                         field("repeatCountReference", "-1"))))
    ->Name("Rules/tween")
    ->Arg(1'000);

} // namespace
} // namespace dve::bench
