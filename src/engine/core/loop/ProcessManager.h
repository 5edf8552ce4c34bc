#pragma once

#include "engine/core/loop/IAnimatedObject.h"
#include "engine/core/loop/ITickedObject.h"
#include "engine/core/loop/ProcessList.h"
#include "engine/core/loop/SimplePriorityQueue.h"
#include "foundation/reflection/Reflection.h"

#include <optional>

namespace dve {

/// The main loop: it turns the stage's frames into fixed ticks, followed by one frame pass.
///
/// A tick runs the deferred calls, then the scheduled callbacks that are due, then the ticked objects. A
/// registration made while either list is being walked waits for the next tick; a removal counts at once.
/// What one call throws ends that call only, and is reported as `Diagnostics::guard` reports it.
class ProcessManager final : public Object {
    DVE_CLASS(ProcessManager)

public:
    static constexpr int TICKS_PER_SECOND = 30;
    static constexpr double TICK_RATE = 1.0 / TICKS_PER_SECOND;
    static constexpr double TICK_RATE_MS = TICK_RATE * 1000;
    static constexpr int MAX_TICKS_PER_FRAME = 5;

    /// The first registration starts the loop by itself, unless it has been stopped.
    void start();
    void stop();
    bool isStarted() const { return _started; }
    bool isTicking() const { return _started; }

    /// Higher priorities are called first. The loop does not keep its listeners alive.
    void addTickedObject(ITickedObject* object, double priority = 0);
    void addAnimatedObject(IAnimatedObject* object, double priority = 0);
    void removeTickedObject(ITickedObject* object);
    void removeAnimatedObject(IAnimatedObject* object);

    /// Runs the method at the start of the next tick; unless it ignores the time scale, of the next unpaused
    /// one.
    void callLater(Callback<> method, bool ignoreTimeScale = false);
    /// Runs the callback at the first tick that starts `delay` virtual milliseconds from now, or later.
    void schedule(double delay, Callback<> callback);
    /// Queues the object for its think time, or moves it there.
    void queueObject(IQueuedObject* object);

    /// 1 is normal speed; 0 or less pauses.
    double timeScale() const { return _timeScale; }
    void setTimeScale(double scale) { _timeScale = scale; }
    /// Whole milliseconds of game time: 33 more with each tick, standing still while paused.
    double virtualTime() const { return static_cast<double>(_virtualTime); }
    /// The clock at the start of the latest advance, in milliseconds.
    double platformTime() const { return static_cast<double>(_platformTime); }
    /// The fraction of a tick that the latest advance left over.
    double interpolationFactor() const { return _interpolationFactor; }
    /// How many ticks have run, paused ones included.
    std::uint64_t tickCount() const { return _tickCount; }

    /// Adds to the virtual time.
    void seek(double milliseconds) { _virtualTime = toInt64(virtualTime() + milliseconds); }
    /// One advance outside the frame event, with no limit on its ticks.
    void testAdvance(double milliseconds) { advance(milliseconds * _timeScale, 0, false); }

    /// While false, a frame that reaches the limit of ticks warns and drops the rest of its time.
    bool disableSlowWarning = true;

private:
    struct DeferredMethod {
        Callback<> method;
        bool ignoreTimeScale;
    };

    template <class Listener>
    void addObject(ProcessList<Listener>& list, Listener* object, double priority);
    template <class Listener>
    void removeObject(ProcessList<Listener>& list, Listener* object);

    bool isPaused() const { return !(_timeScale > 0); }
    void onFrame();
    void advance(double scaledMs, double realMs, bool capped);
    void tick();
    void runDeferredCalls();
    void runDueCallbacks();
    void tickObjects();
    void animateObjects(double scaledMs, double realMs);
    void purgeEmptySlots();

    bool _started = false;
    bool _stopped = false;
    bool _duringAdvance = false;
    bool _emptiedSlotInAdvance = false;
    double _timeScale = 1;
    double _elapsed = 0;
    double _interpolationFactor = 0;
    std::int64_t _virtualTime = 0;
    std::int64_t _platformTime = 0;
    std::optional<std::int64_t> _lastFrameTime;
    std::uint64_t _tickCount = 0;
    std::vector<DeferredMethod> _deferred;
    ProcessList<ITickedObject> _tickedObjects;
    ProcessList<IAnimatedObject> _animatedObjects;
    SimplePriorityQueue _thinkHeap{SimplePriorityQueue::unbounded};
};

} // namespace dve
