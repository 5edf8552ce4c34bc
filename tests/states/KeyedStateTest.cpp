/*
 * Builds a state machine from markup and checks which key releases make a state leave for Idle.
 * Each case forces the state, presses and releases one key, and lets a tick pass after each.
 */
#include "engine/core/input/InputManager.h"
#include "support/RulesTest.h"

namespace dve::test {
namespace {

using namespace markup;

using KeyedStateTest = RulesTest;

TEST_F(KeyedStateTest, AStateIsLeftWhenItsOwnKeyComesUp)
{
    const std::string release = field("transitions", item("KeyUpTransition", field("targetState", "Idle")));
    buildSubject(machine("Idle", "<Idle/>" + typed("Walk", "BasicInputState", field("key", "A") + release) +
                                     typed("Keyless", "BasicInputState", release) + field("Plain", release)));
    // All three states hold the same transition, but only Walk names a key, so only the release of
    // A moves it.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"Walk", 'A', "Idle"}, {"Walk", 'B', "Walk"}, {"Keyless", 'A', "Keyless"}, {"Plain", 'A', "Plain"}};
    for (const auto& [state, key, after] : cases) {
        set("@State.currentState", state);
        DVE::inputManager().simulateKeyDown(key);
        ticks();
        EXPECT_EQ(get("@State.currentState"), Value(state));
        DVE::inputManager().simulateKeyUp(key);
        ticks();
        EXPECT_EQ(get("@State.currentState"), Value(after));
    }
}

} // namespace
} // namespace dve::test
