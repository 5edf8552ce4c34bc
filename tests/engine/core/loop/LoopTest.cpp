/*
 * Checks the main loop: how frame time becomes fixed ticks, in which order objects and calls run,
 * and what pausing, errors and removal do to them. Most tests register objects or calls that add a
 * letter to a shared trace, advance the loop by ticks or by frames of a given length, and compare
 * the trace or the counters. A tick moves virtual time by 33 ms, and delays of scheduled calls,
 * thinks and timers are expected in whole ticks. The last tests cover timers from a pool,
 * including those that their own listeners restart or give back.
 */
#include "engine/components/AnimatedComponent.h"
#include "engine/components/ThinkingComponent.h"
#include "engine/components/TickedComponent.h"
#include "engine/controllers/ControllerInputManager.h"
#include "engine/core/GlobalExpressionManager.h"
#include "engine/core/input/InputManager.h"
#include "engine/core/loop/DVTimerObject.h"
#include "engine/core/loop/LoopOrder.h"
#include "platform/stage/Diagnostics.h"
#include "sound/SoundManager.h"
#include "support/EngineTest.h"

namespace dve::test {
namespace {

using testing::ElementsAre;

// Registers itself on construction, so creating one is enough to have it ticked. The priority is
// set first, because registering puts the object in its place in the order.
struct Ticker : TickedComponent {
    explicit Ticker(
        std::function<void()> step = [] {}, double priority = 0)
        : step(std::move(step))
    {
        updatePriority = priority;
        setRegisterForTicks(true);
    }

    void onTick(double) override
    {
        // Counted before the step runs, so a tick whose step throws still counts.
        ++count;
        step();
    }

    std::function<void()> step;
    int count = 0;
};

class LoopTest : public EngineTest {
protected:
    // The closure keeps the pointer and not a copy of the text, so it is meant for string
    // literals.
    auto note(const char* text)
    {
        return [this, text] { trace += text; };
    }

    std::string trace;
};

// The 1 ms frame completes the third tick from the time left over. The 300 ms carried after the
// long frame are a hair short of nine ticks, so the empty frames give five and then the remaining
// three: 8, 13, 16.
TEST_F(LoopTest, FramesBecomeTicksWithLeftoverTimeCarriedAndCapped)
{
    const auto ticker = makeRef<Ticker>();
    // 100 ms are a hair short of three ticks; ten seconds give five ticks and carry 300 ms.
    const std::pair<double, int> steps[] = {{100, 2}, {1, 3}, {10'000, 8}, {0, 13}, {0, 16}};
    for (const auto& [milliseconds, total] : steps) {
        frame(milliseconds);
        EXPECT_EQ(ticker->count, total) << milliseconds;
    }
    EXPECT_EQ(loop().virtualTime(), 16 * 33);
}

// 3e9 ms lies beyond the largest signed 32-bit value, 2,147,483,647. A clock or due time cut to
// that size would turn negative, and the call would run at once or not at all.
TEST_F(LoopTest, ClocksAndScheduledCallsOutlastThirtyTwoBits)
{
    loop().seek(3e9);
    clock.advance(3e9);
    loop().schedule(1000, note("due"));
    frame();
    EXPECT_EQ(trace, "");
    ticks(30);
    EXPECT_EQ(trace, "due");
    EXPECT_GT(loop().platformTime(), 3e9);
}

TEST_F(LoopTest, ObjectsTickByPriorityThenByRegistration)
{
    // A braced list is evaluated from left to right, so the objects register as b, d, c, a. Higher
    // priorities run first: a with 5, then b and c with 0 in order of registration, then d with
    // -1.
    const auto all = {makeRef<Ticker>(note("b")), makeRef<Ticker>(note("d"), -1), makeRef<Ticker>(note("c")),
                      makeRef<Ticker>(note("a"), 5)};
    // The second registration is refused as a whole: with priority 99 the object would run first,
    // but b keeps its place after a.
    loop().addTickedObject(all.begin()->get(), 99);
    expectProblems("AddProcessObject - This object has already been added to the process manager.");
    ticks();
    EXPECT_EQ(trace, "abcd");
}

/// The controllers join the loop after the engine has started, as in the game. With the parameter true, the
/// input manager then joins it again, after them and at its own priority.
class TickOrderTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    TickOrderTest()
    {
        Runtime::get<ControllerInputManager>().setup(&stage);
        if (GetParam()) {
            loop().removeTickedObject(&DVE::inputManager());
            loop().addTickedObject(&DVE::inputManager(), loopOrder::input);
        }
    }
};

TEST_P(TickOrderTest, InputThenControllersThenGlobalsThenSoundThenComponents)
{
    // The last name expected below is that of TickedComponent, under which this Ticker is listed.
    const auto component = makeRef<Ticker>();
    EXPECT_THAT(sectionsRunIn("Tick", [this] { ticks(); }),
                ElementsAre(classOf<InputManager>().name(), classOf<ControllerInputManager>().name(),
                            classOf<GlobalExpressionManager>().name(), classOf<SoundManager>().name(),
                            classOf<TickedComponent>().name()));
}

INSTANTIATE_TEST_SUITE_P(WhicheverRegistersFirst, TickOrderTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "InputLast" : "InputFirst"; });

// Objects added during the first tick start with the second, so added counts 2 of the 3 ticks, and
// withdrawn has left before its first. The object in removed comes after first in the same tick
// and must already be skipped there.
TEST_F(LoopTest, DuringATickRegistrationsWaitAndRemovalsDoNot)
{
    Ref<Ticker> added, withdrawn, removed;
    const auto first = makeRef<Ticker>([&] {
        if (added)
            return;
        added = makeRef<Ticker>();
        withdrawn = makeRef<Ticker>();
        withdrawn->setRegisterForTicks(false);
        removed->setRegisterForTicks(false);
    });
    removed = makeRef<Ticker>();
    ticks(3);
    EXPECT_THAT((std::array{added->count, withdrawn->count, removed->count}), ElementsAre(2, 0, 0));
}

// The true passed to callLater lets a call run during the pause. The outer call therefore runs in
// the paused frame and queues c behind b, which is still waiting. On resuming, deferred calls come
// before the scheduled d.
TEST_F(LoopTest, APauseHoldsBackAllThatDoesNotIgnoreIt)
{
    struct Animated : AnimatedComponent {
        void onFrame(double deltaTime) override { seconds += deltaTime; }
        double seconds = 0;
    };
    const auto entity = newEntity();
    const auto paused = addComponent<Animated>(entity, "Paused");
    const auto running = addComponent<Animated>(entity, "Running");
    running->setIgnoreTimeScale(true);

    loop().setTimeScale(0);
    loop().callLater(note("b"));
    loop().callLater([&] { loop().callLater(note("c")); }, true);
    loop().callLater(note("a"), true);
    loop().schedule(0, note("d"));
    frame(125);
    EXPECT_EQ(trace, "a");
    EXPECT_THAT((std::array{loop().virtualTime(), paused->seconds, running->seconds}),
                ElementsAre(0, 0, 0.125));

    loop().setTimeScale(1);
    ticks();
    EXPECT_EQ(trace, "abcd");
}

// Every source of calls gets one that throws and one after it that must still run. The ticked and
// animated errors are thrown in both frames but reported once each. Frames of 34 ms are just long
// enough for one tick each.
TEST_F(LoopTest, AnErrorEndsOnlyTheCallThatThrewItAndIsSaidOnce)
{
    struct Animated : AnimatedComponent {
        void onFrame(double) override
        {
            ++frames;
            if (throws)
                throw Error("animated");
        }
        bool throws = false;
        int frames = 0;
    };
    const auto entity = newEntity();
    addComponent<Animated>(entity, "Throwing")->throws = true;
    const auto animated = addComponent<Animated>(entity, "Animated");
    loop().callLater([] { throw Error("deferred"); });
    loop().callLater(note("kept "));
    loop().schedule(0, [] { throw Error("scheduled"); });
    loop().schedule(0, note("due "));
    const auto thrower = makeRef<Ticker>([] { throw Error("ticked"); }, 2);
    // A fault that has been said where it lies ends its call as quietly.
    const auto said = makeRef<Ticker>([] { throw ReportedError("said"); }, 1);
    const auto later = makeRef<Ticker>();
    frames(2, 34);
    EXPECT_EQ(trace, "kept due ");
    EXPECT_THAT((std::array{thrower->count, said->count, later->count, animated->frames}),
                ElementsAre(2, 2, 2, 2));
    EXPECT_THAT(takeReports(), ElementsAre("Uncaught error: deferred", "Uncaught error: scheduled",
                                           "Uncaught error: ticked", "Uncaught error: animated"));

    // While paused, an object is ticked only if it ignores the time scale, hence the setting on
    // the new one.
    loop().setTimeScale(0);
    const auto next = makeRef<Ticker>();
    next->setIgnoreTimeScale(true);
    frame(34);
    EXPECT_GT(next->count, 0) << "a registration after the error must not wait";
}

// The failure in the first tick stops the remaining ticks, the frame callbacks of that same frame
// and the whole next frame.
TEST_F(LoopTest, AFailedProgramPlaysNoMoreNotEvenTheRestOfItsFrame)
{
    struct Animated : AnimatedComponent {
        void onFrame(double) override { ++frames; }
        int frames = 0;
    };
    const auto animated = addComponent<Animated>(newEntity(), "Animated");
    const auto failing = makeRef<Ticker>([] { Diagnostics::fail("Nothing to show."); });
    // Three ticks are due, and the first fails.
    frame(100);
    frame(100);
    EXPECT_EQ(failing->count, 1);
    EXPECT_EQ(animated->frames, 0);
    EXPECT_THAT(takeReports(), ElementsAre("Nothing to show."));
    // The failure is kept in a shared instance, so it is cleared by hand before the test ends.
    Diagnostics::instance().failure.clear();
}

// Removing an object that was never added must not stop the loop. Once the last listener has gone,
// adding it again does not start the loop anew.
TEST_F(LoopTest, StopsOnlyWhenItsLastListenerGoes)
{
    const auto own = makeRef<ProcessManager>();
    const auto listener = makeRef<TickedComponent>();
    const auto stranger = makeRef<TickedComponent>();
    own->addTickedObject(listener.get());
    own->removeTickedObject(stranger.get());
    EXPECT_TRUE(own->isStarted());
    own->removeTickedObject(listener.get());
    own->addTickedObject(listener.get());
    EXPECT_FALSE(own->isStarted());
}

// As 7 and 3000 have no common factor, index * 7 % 3000 gives each time from 0 to 2999 exactly
// once, in mixed order. Advancing by 4000 ms passes them all.
TEST_F(LoopTest, ThousandsOfScheduledCallsAllRunInOrderOfTime)
{
    std::vector<int> order;
    for (int index = 0; index < 3000; ++index)
        loop().schedule(index * 7 % 3000, [&order, index] { order.push_back(index * 7 % 3000); });
    loop().testAdvance(4000);
    EXPECT_EQ(order.size(), 3000U);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

// The rejected delay of -1 must leave the pending think alone. That one is due after 100 ms and
// runs in the fifth tick, not within the first four.
TEST_F(LoopTest, ANewThinkReplacesThePendingOneAndRemovalCancelsIt)
{
    const auto entity = newEntity();
    const auto thinker = addComponent<ThinkingComponent>(entity, "Thinker");
    thinker->think(note("replaced"), 0);
    thinker->think(note("thought"), 100);
    EXPECT_THROW(thinker->think(note("past"), -1), Error);
    ticks(4);
    EXPECT_EQ(trace, "");
    ticks();
    thinker->think(note("cancelled"), 0);
    entity->destroy();
    ticks();
    EXPECT_EQ(trace, "thought");
}

// Removing the entry in the last slot must also clear the slot, or the second removal would find
// it again. The first entry has to remain in the queue.
TEST(SimplePriorityQueue, RefusesWhenFullAndForgetsWhatLeftItsLastSlot)
{
    SimplePriorityQueue queue(2);
    const auto first = makeRef<ThinkingComponent>(), last = makeRef<ThinkingComponent>();
    queue.enqueue(first);
    queue.enqueue(last);
    EXPECT_FALSE(queue.enqueue(makeRef<ThinkingComponent>()));
    EXPECT_TRUE(queue.remove(last.get()));
    EXPECT_FALSE(queue.remove(last.get()));
    EXPECT_EQ(queue.dequeue(), first);
}

// In the expected text each dot ends a tick, f is a firing and c the completion. A delay of 0
// fires on every tick. With a limit of 100 the timer fires in four ticks and completes in the
// fifth; with a repeat count of 2 it fires twice and completes one tick later. Where both are 0 it
// does not complete.
TEST_F(LoopTest, TimersFireAndCompleteOnTheirTicks)
{
    // A listener that fails ends its own step, and the timer keeps its time all the same.
    const struct {
        double delay, limit;
        int repeatCount;
        bool fails;
        const char* expected;
    } cases[] = {{100, 0, 0, false, "....f....f."},
                 {0, 0, 2, false, "f.f.c......."},
                 {0, 100, 0, false, "f.f.f.f.c....."},
                 {100, 0, 0, true, "....f....f."},
                 {0, 0, 2, true, "f.f.c......."}};
    for (const auto& row : cases) {
        trace.clear();
        const auto timer = DVTimerObject::getInstance();
        timer->delay = row.delay;
        timer->limit = row.limit;
        timer->repeatCount = row.repeatCount;
        const auto noteThenFail = [&](const char* text) {
            return [this, text, fails = row.fails] {
                trace += text;
                if (fails)
                    throw ReportedError(text);
            };
        };
        timer->onTickSignal.add(noteThenFail("f"));
        timer->onCompleteSignal.add(noteThenFail("c"));
        timer->start();
        for (int tick = 0; tick < 9; ++tick, trace += '.')
            ticks();
        timer->destroy();
        EXPECT_EQ(trace, row.expected);
    }
}

// The trace splits into f, ffc and ffc: the first firing restarts the count, a full run of two
// follows, and its completion starts another. Both restarts are added once, so the third run is
// the last.
TEST_F(LoopTest, ATimerRestartedByItsOwnListenerRunsInFull)
{
    const auto timer = DVTimerObject::getInstance();
    timer->repeatCount = 2;
    timer->onTickSignal.add(note("f"));
    timer->onTickSignal.addOnce([&] { timer->start(); });
    timer->onCompleteSignal.add(note("c"));
    timer->onCompleteSignal.addOnce([&] { timer->start(); });
    timer->start();
    ticks(10);
    EXPECT_EQ(trace, "fffcffc");
}

// The first timer fires in tick 1 and completes in tick 2, which leaves three ticks for n. The
// reused timer must not keep the old repeat count of 1, which would allow one n, and the end of
// the old run must not stop the new one.
TEST_F(LoopTest, ATimerThatItsOwnListenerGivesBackAndTakesAgainRuns)
{
    const auto first = DVTimerObject::getInstance();
    first->repeatCount = 1;
    first->onCompleteSignal.add([&] {
        // A rule that starts a follow-up timer as its first one ends gets the same timer from the pool.
        first->destroy();
        const auto next = DVTimerObject::getInstance();
        next->onTickSignal.add(note("n"));
        next->start();
    });
    first->start();
    ticks(5);
    EXPECT_EQ(trace, "nnn");
}

} // namespace
} // namespace dve::test
