/*
 * Measures intervals by reading a clock in the loop's ticks. Starting registers the timer with the
 * process manager, whose ticks then compare the time since `_startTime` with the delay or limit
 * and send the signals, until stopping withdraws it. `_run` changes with each start and destroy,
 * so the step that follows a signal can tell whether its own run still stands.
 */
#include "engine/core/loop/DVTimerObject.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"
#include "foundation/ObjectPool.h"
#include "foundation/Scope.h"

namespace dve {

void DVTimerObject::describe(ClassBuilder<DVTimerObject>& type)
{
    type.named("com.dorvik.engine.core.DVTimerObject")
        .implements<ITickedObject>()
        .field("delay", &DVTimerObject::delay)
        .field("repeatCount", &DVTimerObject::repeatCount)
        .field("limit", &DVTimerObject::limit)
        .property("running", &DVTimerObject::running)
        .property("ignoreTimeScale", &DVTimerObject::ignoreTimeScale, &DVTimerObject::setIgnoreTimeScale)
        .method("start", &DVTimerObject::start)
        .method("stop", &DVTimerObject::stop);
}

Ref<DVTimerObject> DVTimerObject::getInstance()
{
    return ObjectPool<DVTimerObject>::take();
}

void DVTimerObject::start()
{
    if (!std::exchange(_running, true))
        DVE::processManager().addTickedObject(this);
    _startTime = now();
    _firedCount = 0;
    ++_run;
}

void DVTimerObject::stop()
{
    if (std::exchange(_running, false))
        DVE::processManager().removeTickedObject(this);
}

void DVTimerObject::destroy()
{
    stop();
    ++_run;
    onTickSignal.removeAll();
    onCompleteSignal.removeAll();
    delay = limit = 0;
    repeatCount = 0;
    _ignoreTimeScale = false;
    // This comes last, since the pool may hand the timer out again from here on.
    ObjectPool<DVTimerObject>::giveBack(this);
}

template <class Then>
void DVTimerObject::send(const Signal<>& signal, Then then)
{
    const std::uint32_t run = _run;
    const ScopeExit after([&] {
        if (run == _run)
            then();
    });
    signal.dispatch();
}

void DVTimerObject::onTick(double)
{
    if (!_running)
        return;
    // Checked before firing, so a timer with a `repeatCount` of 3 completes in the tick after its
    // third firing.
    if (repeatCount > 0 && _firedCount >= repeatCount) {
        complete();
        return;
    }
    if (limit != 0)
        delay = 0;

    const double reading = now();
    const double pastTime = reading - _startTime;
    const bool limited = limit > 0;
    if (limited && pastTime > limit) {
        complete();
    } else if (limited || delay <= pastTime) {
        // The next interval counts from this reading, not from when the firing was due: with a
        // delay of 100 and readings at 0, 40, 80 and 120 ms, it fires at 120 and is next due at
        // 220.
        send(onTickSignal, [&] {
            ++_firedCount;
            if (!limited)
                _startTime = reading;
        });
    }
}

double DVTimerObject::now() const
{
    return _ignoreTimeScale ? DVE::processManager().platformTime() : DVE::processManager().virtualTime();
}

void DVTimerObject::complete()
{
    send(onCompleteSignal, [this] { stop(); });
}

} // namespace dve
