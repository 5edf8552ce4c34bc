/*
 * Sends events through a chain of three nodes and checks who hears them, in what order and in
 * which phase. Each ear appends its name and a phase mark to one shared string, so a whole
 * dispatch can be compared as a short text such as "rvmvl=m^r^". An ear can also run a function
 * after it has written, which lets the tests stop, resend or disturb a dispatch while it is under
 * way.
 */
#include "foundation/events/EventDispatcher.h"

#include <gmock/gmock.h>

namespace dve::test {
namespace {

const Name poke{"poke"};

/// One object of a display tree, for events to travel through.
class Node : public EventDispatcher {
public:
    // The link is weak, so a child does not keep its parent alive, and eventParent gives null once
    // the parent has gone.
    Weak<Node> parent;

protected:
    EventDispatcher* eventParent() const override { return parent.get(); }
};

/// A listener that writes its name and the phase in which it heard the event: v down, = at the target, ^ up.
class Ear : public Object {
public:
    Ear(std::string& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

    void heard(Event& event)
    {
        static constexpr std::array phases = {'v', '=', '^'};
        _trace += _name;
        // The phase's numeric value is the index, so the marks must stand in the order of the
        // enumerators. A value outside the three throws here.
        _trace += phases.at(static_cast<std::size_t>(event.eventPhase()));
        if (then)
            then(event);
    }

    std::function<void(Event&)> then;

private:
    std::string& _trace;
    std::string _name;
};

/// A class of event that only some listeners ask for.
class PokeEvent : public Event {
public:
    PokeEvent() : Event(poke) {}
};

/// root > middle > leaf, each with an ear that captures and one that does not.
class EventDispatcherTest : public testing::Test {
protected:
    EventDispatcherTest()
    {
        middle->parent = root;
        leaf->parent = middle;
        for (const auto& [node, name] : {std::pair{root, "r"}, {middle, "m"}, {leaf, "l"}}) {
            // The capturing ear goes first for each node; ear() counts on this order to find them.
            listen(node, name, {.useCapture = true});
            listen(node, name, {});
        }
    }

    Ear& listen(const Ref<Node>& node, const std::string& name, ListenerOptions options)
    {
        // The vector keeps the ear alive. Without it the listener would go as soon as this
        // function returned, because the dispatcher does not hold its receivers.
        const auto& ear = ears.emplace_back(makeRef<Ear>(trace, name));
        node->addEventListener(poke, {ear.get(), &Ear::heard}, options);
        return *ear;
    }

    /// The ear of that node that listens in that phase.
    Ear& ear(const Ref<Node>& node, bool capturing)
    {
        // The constructor's ears lie in pairs, root at 0, middle at 2 and leaf at 4, with the
        // capturing one first. The leaf's other ear is thus at 5. Ears added later come after
        // these and do not shift them.
        const int index = node == root ? 0 : node == middle ? 2 : 4;
        return *ears.at(index + (capturing ? 0 : 1));
    }

    std::string takeTrace() { return std::exchange(trace, {}); }

    std::string trace;
    Ref<Node> root = makeRef<Node>(), middle = makeRef<Node>(), leaf = makeRef<Node>();
    std::vector<Ref<Ear>> ears;
};

TEST_F(EventDispatcherTest, AnEventGoesDownToItsTargetAndUpOnlyIfItBubbles)
{
    leaf->dispatchEvent(makeRef<Event>(poke, true));
    // The leaf is heard once although it has two ears: at the target the capturing one stays
    // silent.
    EXPECT_EQ(takeTrace(), "rvmvl=m^r^");
    leaf->dispatchEvent(makeRef<Event>(poke));
    EXPECT_EQ(takeTrace(), "rvmvl=");
    middle->dispatchEvent(makeRef<Event>(poke, true));
    EXPECT_EQ(takeTrace(), "rvm=r^");
}

TEST_F(EventDispatcherTest, StoppingEndsTheWayAfterTheCurrentObjectOrAtOnce)
{
    listen(middle, "M", {.useCapture = true});
    listen(middle, "M", {});
    const struct {
        bool capturing;
        bool atOnce;
        const char* heard;
    } cases[] = {
        {true, false, "rvmvMv"},
        {true, true, "rvmv"},
        {false, false, "rvmvMvl=m^M^"},
        {false, true, "rvmvMvl=m^"},
    };
    for (const auto& stop : cases) {
        ear(middle, stop.capturing).then = [&](Event& event) {
            stop.atOnce ? event.stopImmediatePropagation() : event.stopPropagation();
        };
        leaf->dispatchEvent(makeRef<Event>(poke, true));
        EXPECT_EQ(takeTrace(), stop.heard) << stop.capturing << stop.atOnce;
        // The function refers to this row, so it must be gone before the next one starts.
        ear(middle, stop.capturing).then = nullptr;
    }
}

TEST_F(EventDispatcherTest, TheDefaultIsPreventedOnlyForACancelableEvent)
{
    ear(root, false).then = [](Event& event) { event.preventDefault(); };
    EXPECT_TRUE(leaf->dispatchEvent(makeRef<Event>(poke, true, false)));
    EXPECT_FALSE(leaf->dispatchEvent(makeRef<Event>(poke, true, true)));
    // This event could be cancelled, but it does not bubble and so never reaches the root's ear
    // that would prevent it.
    EXPECT_TRUE(leaf->dispatchEvent(makeRef<Event>(poke, false, true)));
}

TEST_F(EventDispatcherTest, TheWayIsFixedBeforeListenersRearrangeTheTree)
{
    ear(leaf, false).then = [&](Event&) {
        middle->parent = nullptr;
        // This drops the last lasting reference to the root. That "r^" is still heard shows that
        // the dispatch itself keeps the nodes on its way alive.
        root = nullptr;
    };
    leaf->dispatchEvent(makeRef<Event>(poke, true));
    EXPECT_EQ(takeTrace(), "rvmvl=m^r^");
    leaf->dispatchEvent(makeRef<Event>(poke, true));
    EXPECT_EQ(takeTrace(), "mvl=m^");
}

TEST_F(EventDispatcherTest, AnEventSentOnFromAListenerLeavesTheOuterDispatchAsItWas)
{
    const auto other = makeRef<Node>();
    listen(other, "o", {}).then = [](Event& event) { event.stopPropagation(); };
    ear(middle, true).then = [&](Event& event) {
        // The same event object starts a dispatch inside its own. The inner one sets a new target
        // and is stopped, so both must be put back afterwards, or the outer way would end before
        // "l=".
        other->dispatchEvent(&event);
        EXPECT_EQ(event.target(), leaf.get());
        EXPECT_EQ(event.currentTarget(), middle.get());
        EXPECT_EQ(event.eventPhase(), Event::Phase::Capturing);
    };
    const auto event = makeRef<Event>(poke, true);
    leaf->dispatchEvent(event);
    EXPECT_EQ(takeTrace(), "rvmvo=l=m^r^");

    // A later dispatch starts unstopped, with the new target.
    ear(middle, true).then = nullptr;
    middle->dispatchEvent(event);
    EXPECT_EQ(takeTrace(), "rvm=r^");
    EXPECT_EQ(event->target(), middle.get());
}

TEST_F(EventDispatcherTest, AListenerIsKeyedByReceiverMethodAndPhaseAndGoesWithItsReceiver)
{
    const auto node = makeRef<Node>();
    auto ear = makeRef<Ear>(trace, "e");
    // The second round adds nothing, which leaves two listeners, one for each phase. The node is
    // the target itself, so just the one that does not capture is heard.
    for (int time = 0; time < 2; ++time)
        for (const bool capturing : {false, true})
            node->addEventListener(poke, {ear.get(), &Ear::heard}, {.useCapture = capturing});
    node->dispatchEvent(makeRef<Event>(poke));
    EXPECT_EQ(takeTrace(), "e=");

    // Removal without options takes away the listener that does not capture. The capturing one
    // still counts as a listener, though at the target it stays silent.
    node->removeEventListener(poke, {ear.get(), &Ear::heard});
    EXPECT_TRUE(node->hasEventListener(poke));
    node->dispatchEvent(makeRef<Event>(poke));
    EXPECT_EQ(takeTrace(), "");

    ear = nullptr;
    EXPECT_FALSE(node->hasEventListener(poke));
    node->dispatchEventWith(poke);
}

TEST_F(EventDispatcherTest, AListenerThatAsksForAClassOfEventHearsOnlyThatClass)
{
    const auto node = makeRef<Node>();
    int heard = 0;
    // The type of the method's parameter is the filter: both events bear the same name, but the
    // plain Event does not fit PokeEvent& and is passed over.
    struct Picky : Object {
        explicit Picky(int& heard) : heard(heard) {}
        void onPoke(PokeEvent&) { ++heard; }
        int& heard;
    };
    const auto picky = makeRef<Picky>(heard);
    node->addEventListener(poke, {picky.get(), &Picky::onPoke});
    node->dispatchEvent(makeRef<Event>(poke));
    node->dispatchEvent(makeRef<PokeEvent>());
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace dve::test
