/*
 * Turns the stage's frame events into fixed ticks followed by one frame pass. `onFrame` measures
 * the time since the last event, and `advance` adds it to `_elapsed`, runs a tick for each whole
 * `TICK_RATE_MS` in it, up to a cap, and carries the rest over. A tick runs the deferred calls,
 * then the due items of the think heap, then the ticked objects, and last moves time on. While a
 * list is walked, `_duringAdvance` sends new registrations through `callLater`, and removals leave
 * empty slots that are purged at the end of the advance.
 */
#include "engine/core/loop/ProcessManager.h"

#include "engine/DVUtil.h"
#include "engine/debug/Logger.h"
#include "engine/debug/Profiler.h"
#include "foundation/Scope.h"
#include "platform/stage/Clock.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

/// The most time that one frame hands on to the next, which bounds the work after a stall.
constexpr double maxCarriedMs = 300;

/// A callback that `schedule` put on the think heap.
class ScheduleObject final : public Object, public IPrioritizable {
    DVE_CLASS(ScheduleObject)

public:
    ScheduleObject(double dueTime, Callback<> callback) : dueTime(dueTime), callback(std::move(callback)) {}

    // Negated so that the earlier time comes first: due at 1500 gives -1500, which ranks above the
    // -2000 of one due at 2000.
    std::int64_t priority() const override { return -toInt64(dueTime); }
    void setPriority(std::int64_t) override { throw Error("Unimplemented."); }

    const double dueTime;
    const Callback<> callback;
    /// A callback whose receiver has gone since is skipped, but one that never had a target is a mistake.
    const bool hadCallback = static_cast<bool>(callback);
};

void ScheduleObject::describe(ClassBuilder<ScheduleObject>& type)
{
    type.named("com.dorvik.engine.core.ScheduleObject");
}

void think(const SimplePriorityQueue::Item& item)
{
    const Profiler::Section section(item.object()->objectClass().name());
    if (const auto queued = item.as<IQueuedObject>())
        queued->nextThinkCallback()();
    else if (const auto scheduled = item.as<ScheduleObject>(); scheduled && scheduled->hadCallback)
        scheduled->callback();
    else
        throw Error("Unknown type found in thinkHeap.");
}

} // namespace

void ProcessManager::describe(ClassBuilder<ProcessManager>& type)
{
    type.named("com.dorvik.engine.core.ProcessManager")
        .property("timeScale", &ProcessManager::timeScale, &ProcessManager::setTimeScale)
        .property("TimeScale", &ProcessManager::timeScale, &ProcessManager::setTimeScale)
        .property("virtualTime", &ProcessManager::virtualTime)
        .property("platformTime", &ProcessManager::platformTime)
        .property("interpolationFactor", &ProcessManager::interpolationFactor)
        .property("isStarted", &ProcessManager::isStarted)
        .property("isTicking", &ProcessManager::isTicking);
}

void ProcessManager::start()
{
    if (_started) {
        Logger::warn(this, "start", "The ProcessManager is already started.");
        return;
    }
    DVE::mainStage().addEventListener(Event::ENTER_FRAME, {this, &ProcessManager::onFrame});
    // With no last time, the first frame after a start only notes the clock, so the time spent
    // stopped is never played.
    _lastFrameTime.reset();
    _elapsed = 0;
    _started = true;
    _stopped = false;
}

void ProcessManager::stop()
{
    if (!_started) {
        Logger::warn(this, "stop", "The ProcessManager isn't started.");
        return;
    }
    _started = false;
    _stopped = true;
    DVE::mainStage().removeEventListener(Event::ENTER_FRAME, {this, &ProcessManager::onFrame});
}

template <class Listener>
void ProcessManager::addObject(ProcessList<Listener>& list, Listener* object, double priority)
{
    if (_duringAdvance) {
        // An insertion would move the slots under the walk, so the registration waits for the
        // start of a later tick. The shared flag lets a removal in the meantime cancel it.
        const auto arrive = [this, &list, object, priority, wanted = list.noteWaiting(object)] {
            if (!*wanted)
                return;
            list.noteArrived(object);
            addObject(list, object, priority);
        };
        callLater({object, arrive}, object->ignoreTimeScale());
        return;
    }
    // Once `stop` has run, a registration alone does not start the loop again; `start` or
    // `schedule` does.
    if (!_started && !_stopped)
        start();

    const Object* described = objectOf(object);
    const bool isLogAppender = dynamic_cast<const ILogAppender*>(described) != nullptr;
    if (!list.add(object, priority, described->objectClass().name(), isLogAppender))
        Logger::warn(described, "AddProcessObject",
                     "This object has already been added to the process manager.");
}

template <class Listener>
void ProcessManager::removeObject(ProcessList<Listener>& list, Listener* object)
{
    if (!list.remove(object))
        return;
    // A slot emptied earlier in the same advance still counts as taken. If two listeners are the
    // last and both are removed in one walk, the second removal finds the flag set and the loop
    // goes on.
    const bool wasLastSlot = _tickedObjects.size() + _animatedObjects.size() == 0 && !_emptiedSlotInAdvance;
    _emptiedSlotInAdvance |= _duringAdvance;
    if (wasLastSlot && _thinkHeap.isEmpty() && _started)
        stop();
}

void ProcessManager::addTickedObject(ITickedObject* object, double priority)
{
    addObject(_tickedObjects, object, priority);
}

void ProcessManager::addAnimatedObject(IAnimatedObject* object, double priority)
{
    addObject(_animatedObjects, object, priority);
}

void ProcessManager::removeTickedObject(ITickedObject* object)
{
    removeObject(_tickedObjects, object);
}

void ProcessManager::removeAnimatedObject(IAnimatedObject* object)
{
    removeObject(_animatedObjects, object);
}

void ProcessManager::callLater(Callback<> method, bool ignoreTimeScale)
{
    _deferred.push_back({std::move(method), ignoreTimeScale});
}

// The delay counts in virtual milliseconds from the present virtual time, so it stretches with the
// time scale and stands still in a pause.
void ProcessManager::schedule(double delay, Callback<> callback)
{
    if (!_started)
        start();
    _thinkHeap.enqueue(makeRef<ScheduleObject>(virtualTime() + delay, std::move(callback)));
}

void ProcessManager::queueObject(IQueuedObject* object)
{
    // A time equal to the present one is accepted, and counts as due already.
    if (object->nextThinkTime() < virtualTime())
        throw Error("Tried to queue something into the past, but no flux capacitor is present!");
    const Profiler::Section section("queueObject");
    const SimplePriorityQueue::Item item = object;
    // Taking the object out first lets it be queued again under a new time without standing in the
    // heap twice.
    _thinkHeap.remove(object);
    _thinkHeap.enqueue(item);
}

void ProcessManager::onFrame()
{
    Profiler::ensureAtRoot();
    const std::int64_t now = Clock::instance().milliseconds();
    if (_lastFrameTime) {
        const auto realMs = static_cast<double>(now - *_lastFrameTime);
        advance(realMs * _timeScale, realMs, true);
    }
    _lastFrameTime = now;
}

void ProcessManager::advance(double scaledMs, double realMs, bool capped)
{
    // A program that cannot go on plays nothing more, in the frame where it failed too: what it would play
    // has nothing to stand on, and only adds to what was said of the failure.
    if (Diagnostics::instance().hasFailed())
        return;
    // Read once for the whole advance, not again for each of its ticks.
    _platformTime = Clock::instance().milliseconds();
    // A paused loop goes on ticking at the real rate, for the objects that ignore the time scale.
    _elapsed += scaledMs > 0 ? scaledMs : realMs;

    int ticks = 0;
    // If a tick were 30 ms, 75 ms would give two ticks and leave 15, for an interpolation factor
    // of 0.5.
    for (; _elapsed >= TICK_RATE_MS && (!capped || ticks < MAX_TICKS_PER_FRAME); ++ticks) {
        tick();
        _elapsed -= TICK_RATE_MS;
        if (Diagnostics::instance().hasFailed())
            return purgeEmptySlots();
    }
    // Reaching the cap drops all the time that is left, even less than a tick. With the warning
    // disabled, the rest is kept instead, up to `maxCarriedMs`, for the following frames to catch
    // up on.
    if (capped && ticks == MAX_TICKS_PER_FRAME && !disableSlowWarning) {
        Logger::warn(this, "advance", "Exceeded maximum number of ticks for frame ({}ms dropped) .",
                     Value(roundHalfUp(_elapsed)));
        _elapsed = 0;
    }
    _elapsed = DVUtil::clamp(_elapsed, 0, maxCarriedMs);
    _interpolationFactor = _elapsed / TICK_RATE_MS;

    animateObjects(scaledMs, realMs);
    purgeEmptySlots();
    Profiler::ensureAtRoot();
}

void ProcessManager::tick()
{
    _interpolationFactor = 0;
    if (!_deferred.empty())
        runDeferredCalls();
    // The pause is asked about anew at each step, since a call made earlier in the tick may have
    // begun or ended it.
    if (!isPaused() && !_thinkHeap.isEmpty())
        runDueCallbacks();
    tickObjects();
    // Time moves only after the objects have ticked, so the due callbacks and the objects of one
    // tick share the same virtual time.
    if (!isPaused())
        seek(TICK_RATE_MS);
    ++_tickCount;
}

void ProcessManager::runDeferredCalls()
{
    const Profiler::Section section("callLater");
    // Calls queued by these calls land in the emptied list and wait for the next tick, so one that
    // defers itself again cannot hold up this tick.
    std::vector<DeferredMethod> batch = std::exchange(_deferred, {});

    // What is kept back by a pause stays ahead of what is queued meanwhile.
    const ScopeExit requeue([&] {
        std::erase_if(batch, [](const DeferredMethod& call) { return !call.method; });
        std::ranges::move(_deferred, std::back_inserter(batch));
        _deferred = std::move(batch);
    });
    // Each method is taken out before it runs, so the requeue drops it even if it fails. In a
    // pause with A waiting and B ignoring the time scale, B runs, and if it queues C the list
    // becomes A, C.
    for (DeferredMethod& call : batch)
        if (!isPaused() || call.ignoreTimeScale)
            Diagnostics::guard(std::exchange(call.method, nullptr));
}

void ProcessManager::runDueCallbacks()
{
    const Profiler::Section section("Queue");
    // Both sides are negated times: an item due at 1500 stays while the virtual time is 1490 and
    // runs once it is 1500. It leaves the heap before its callback runs, so the callback may queue
    // the object again; if that is for the present time, it runs in this same loop.
    while (!_thinkHeap.isEmpty() && _thinkHeap.front()->priority() >= -_virtualTime)
        Diagnostics::guard([item = _thinkHeap.dequeue()] { think(item); });
}

void ProcessManager::tickObjects()
{
    const Profiler::Section section("Tick");
    const ScopedValue walking(_duringAdvance, true);
    _tickedObjects.walk([this](ITickedObject& object, const auto& slot) {
        // Asked for each object, so a pause set by one already holds for those after it. In the
        // editor a pause halts even the objects that ignore the time scale.
        if (isPaused() && (DVE::IN_EDITOR || !object.ignoreTimeScale()))
            return;
        const Profiler::Section objectSection(slot.profilerKey);
        // A fault ends this object's tick only: the others tick, and the frame goes on.
        Diagnostics::guard([&] { object.onTick(TICK_RATE); });
    });
}

void ProcessManager::animateObjects(double scaledMs, double realMs)
{
    const Profiler::Section section("frame");
    const ScopedValue walking(_duringAdvance, true);
    _animatedObjects.walk([&](IAnimatedObject& object, const auto& slot) {
        const bool inRealTime = object.ignoreTimeScale();
        // Log appenders get their frames through any pause, in the editor too.
        if (isPaused() && (DVE::IN_EDITOR || !inRealTime) && !slot.isLogAppender)
            return;
        const Profiler::Section objectSection(slot.profilerKey);
        // With 20 ms of real time at a time scale of 0.5, an object in real time gets 0.02 and the
        // others 0.01.
        Diagnostics::guard([&] { object.onFrame((inRealTime ? realMs : scaledMs) / 1000); });
    });
}

void ProcessManager::purgeEmptySlots()
{
    _emptiedSlotInAdvance = false;
    // Purging shifts the slots, so it must not happen while a walk further up the call stack is
    // still going through them.
    if (_duringAdvance || !(_animatedObjects.purgeNeeded() || _tickedObjects.purgeNeeded()))
        return;
    const Profiler::Section section("purgeEmpty");
    _animatedObjects.purge();
    _tickedObjects.purge();
}

} // namespace dve
