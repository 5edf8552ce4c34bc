/*
 * Checks which listeners a signal calls, in what order, and what happens when they change it
 * during a dispatch. Probes and lambdas write into one trace, so the order of calls can be read
 * off as text. A listener tied to a receiver ends with that receiver, and removal works by
 * receiver and method or by receiver alone.
 */
#include "foundation/events/Signal.h"

#include <gmock/gmock.h>

namespace dve::test {
namespace {

/// Writes its name into the trace when it is called.
class Probe : public Object {
public:
    Probe(std::string& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

    void hit() { _trace += _name; }
    void hitAgain() { _trace += _name + "'"; }

private:
    std::string& _trace;
    std::string _name;
};

class SignalTest : public testing::Test {
protected:
    Ref<Probe> probe(std::string name) { return makeRef<Probe>(trace, std::move(name)); }

    std::string takeTrace() { return std::exchange(trace, {}); }

    Signal<> signal;
    std::string trace;
};

TEST_F(SignalTest, AReceiverAndMethodAreOneListenerHoweverOftenTheyAreAdded)
{
    const auto a = probe("a"), b = probe("b");
    for (int time = 0; time < 2; ++time) {
        signal.add({a.get(), &Probe::hit});
        signal.add({a.get(), &Probe::hitAgain});
        signal.add({b.get(), &Probe::hit}, 1);
        // Neither of these equals another listener.
        signal.add({a.get(), [this] { trace += "~"; }});
        // Lambdas cannot be compared, so the second round adds both again. The trace thus ends in
        // "~-~-", while b, with priority 1, comes first and each method of a runs once.
        signal.add([this] { trace += "-"; });
    }
    signal.dispatch();
    EXPECT_EQ(takeTrace(), "baa'~-~-");

    signal.remove({a.get(), &Probe::hit});
    // This new lambda equals no listener of b, so nothing is removed and b is still heard.
    signal.remove({b.get(), [] {}});
    signal.dispatch();
    EXPECT_EQ(takeTrace(), "ba'~-~-");

    // Takes the lambdas bound to a along with its method. The two "-" have no receiver and stay.
    signal.removeAllOf(a.get());
    signal.dispatch();
    EXPECT_EQ(takeTrace(), "b--");
}

TEST_F(SignalTest, ListenersRunByDescendingPriorityThenInTheOrderOfTheirAddition)
{
    const std::pair<const char*, int> added[] = {{"a", 0}, {"b", -1}, {"c", 5},
                                                 {"d", 0}, {"e", 5},  {"f", -1}};
    std::vector<Ref<Probe>> probes;
    // The vector holds the probes until the dispatch; otherwise their listeners would vanish with
    // them.
    for (const auto& [name, priority] : added)
        signal.add({probes.emplace_back(probe(name)).get(), &Probe::hit}, priority);
    signal.dispatch();
    // c and e have priority 5, a and d 0, b and f -1, each pair in the order of addition.
    EXPECT_EQ(trace, "ceadbf");
}

TEST_F(SignalTest, AListenerGoesWithItsReceiver)
{
    auto gone = probe("gone");
    const auto kept = probe("kept");
    signal.add({gone.get(), &Probe::hit});
    signal.add({gone.get(), [this] { trace += "~"; }});
    signal.add({kept.get(), &Probe::hit});
    gone = nullptr;
    signal.dispatch();
    EXPECT_EQ(trace, "kept");

    signal.removeAllOf(kept.get());
    EXPECT_FALSE(signal.hasListeners());
}

TEST_F(SignalTest, OneAddedDuringADispatchWaitsForTheNextAndOneRemovedIsNotCalledAnyMore)
{
    const auto a = probe("a"), b = probe("b"), c = probe("c"), late = probe("late");
    signal.add({a.get(), [&] {
                    trace += "a";
                    signal.remove({b.get(), &Probe::hit});
                    signal.add({late.get(), &Probe::hit});
                    // c is already a listener and has yet to be called. Adding it again with
                    // another priority must neither call it twice in this dispatch nor leave it
                    // out.
                    signal.add({c.get(), &Probe::hit}, 9);
                }});
    signal.add({b.get(), &Probe::hit});
    signal.add({c.get(), &Probe::hit});
    signal.dispatch();
    EXPECT_EQ(takeTrace(), "ac");

    // Without this, the lambda would run again and repeat its changes.
    signal.removeAllOf(a.get());
    signal.dispatch();
    EXPECT_EQ(takeTrace(), "clate");
}

TEST_F(SignalTest, AOnceListenerIsCalledOnceEvenFromADispatchInsideItsOwn)
{
    signal.addOnce([&] {
        trace += "once";
        // The listener must be gone before it is called, or this would recurse without end. The
        // inner dispatch calls b, then the outer one goes on and calls b too, hence "oncebb".
        signal.dispatch();
    });
    signal.add([&] { trace += "b"; });
    signal.dispatch();
    EXPECT_EQ(takeTrace(), "oncebb");
    signal.dispatch();
    EXPECT_EQ(takeTrace(), "b");
}

TEST_F(SignalTest, AListenerMayFreeTheSignalThatCallsIt)
{
    auto owned = std::make_unique<Signal<int>>();
    owned->add([&](int number) {
        trace += fmt::format("{}", number);
        // Destroys the signal while its dispatch is still on the stack. The second listener must
        // be called all the same, and still receive the 7, so neither may depend on the signal's
        // own memory any more.
        owned.reset();
    });
    owned->add([&](int number) { trace += fmt::format("+{}", number); });
    owned->dispatch(7);
    // The dispatch ends with the listeners that it started with.
    EXPECT_EQ(trace, "7+7");
    EXPECT_EQ(owned, nullptr);
}

} // namespace
} // namespace dve::test
