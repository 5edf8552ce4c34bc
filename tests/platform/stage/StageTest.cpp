/*
 * Checks how listeners are kept and called, from a bare signal up to events that travel through
 * the stage's tree, and what becomes of errors thrown in posted calls. The signal tests need no
 * stage; the rest share the fixture's stage, and step frames to let posted calls run.
 */
#include "platform/display/Sprite.h"
#include "platform/stage/Diagnostics.h"
#include "support/PlatformTest.h"

namespace dve::test {
namespace {

using testing::ElementsAre;

struct Counter : Object {
    void count() { ++calls; }
    void countKey(KeyboardEvent&) { ++calls; }

    int calls = 0;
};

TEST(Signal, AListenerIsKeyedAndGoesWithItsReceiver)
{
    Signal<int> signal;
    auto counter = makeRef<Counter>();
    signal.add({counter.get(), &Counter::count});
    // The same receiver and method make the same key, so the second add changes nothing and one
    // dispatch gives one call.
    signal.add({counter.get(), &Counter::count});
    signal.dispatch(1);
    EXPECT_EQ(counter->calls, 1);

    // The signal does not keep its receiver alive; this drops the last reference.
    counter = nullptr;
    signal.dispatch(1);
    EXPECT_FALSE(signal.hasListeners());
}

TEST(Signal, SurvivesListenersThatChangeOrFreeIt)
{
    auto signal = std::make_unique<Signal<>>();
    const auto removed = makeRef<Counter>();
    const auto added = makeRef<Counter>();
    signal->add([&] {
        signal->remove({removed.get(), &Counter::count});
        signal->add({added.get(), &Counter::count});
        // Frees the signal in the middle of its own dispatch, which must then call neither the
        // listener just removed nor the one just added.
        signal.reset();
    });
    signal->add({removed.get(), &Counter::count});
    signal->dispatch();
    EXPECT_EQ(removed->calls + added->calls, 0);
}

using StageTest = PlatformTest;

TEST_F(StageTest, EventsAreCapturedDownwardAndBubbleUpUntilStopped)
{
    const auto outer = makeRef<Sprite>();
    const auto inner = makeRef<Sprite>();
    stage.addChild(outer);
    outer->addChild(inner);
    std::vector<std::string> heard;
    const auto note = [&](const char* text) { return [&heard, text] { heard.emplace_back(text); }; };
    stage.addEventListener("poke", note("capture"), {.useCapture = true});
    stage.addEventListener("poke", note("stage"));
    inner->addEventListener("poke", note("target"));
    outer->addEventListener("poke", note("outer"));
    // Priority 1 puts this ahead of the other listener on outer. That one still hears the event
    // after the stop, but the stage above does not.
    outer->addEventListener("poke", [](Event& event) { event.stopPropagation(); }, {.priority = 1});

    inner->dispatchEvent(makeRef<Event>("poke", true));
    EXPECT_THAT(heard, ElementsAre("capture", "target", "outer"));
}

TEST_F(StageTest, ATypedListenerIgnoresPlainEventsOfItsType)
{
    const auto counter = makeRef<Counter>();
    stage.addEventListener(KeyboardEvent::KEY_DOWN, {counter.get(), &Counter::countKey});
    stage.dispatchEventWith(KeyboardEvent::KEY_DOWN);
    stage.sendKeyEvent(makeRef<KeyboardEvent>(KeyboardEvent::KEY_DOWN, 65));
    stage.removeEventListener(KeyboardEvent::KEY_DOWN, {counter.get(), &Counter::countKey});
    stage.sendKeyEvent(makeRef<KeyboardEvent>(KeyboardEvent::KEY_DOWN, 65));
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(StageTest, AnEscapedErrorIsReportedOnceForEachTextAndTheFrameGoesOn)
{
    int framesSeen = 0;
    stage.addEventListener(Event::ENTER_FRAME, [&] { ++framesSeen; });
    for (const char* text : {"boom", "bang", "boom"})
        stage.post([text] { throw Error(text); });
    frames(2);
    EXPECT_EQ(framesSeen, 2);
    EXPECT_EQ(Diagnostics::instance().escapedErrors, 3);
    EXPECT_THAT(takeReports(), ElementsAre("Uncaught error: boom", "Uncaught error: bang"));

    // Past the texts that it keeps, each is said again.
    for (std::size_t text = 2; text <= Diagnostics::escapedTextsKept; ++text)
        stage.post([text] { throw Error(std::to_string(text)); });
    // Two texts are kept already, and the loop adds one fewer than the limit, which makes one too
    // many. With a limit of 4, texts 2, 3 and 4 would bring the count to 5.
    frames(1);
    takeReports();
    for (int time = 0; time < 2; ++time)
        stage.post([] { throw Error("late"); });
    frames(1);
    EXPECT_THAT(takeReports(), ElementsAre("Uncaught error: late", "Uncaught error: late"));
}

} // namespace
} // namespace dve::test
