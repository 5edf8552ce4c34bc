#pragma once

#include "engine/core/loop/ITickedObject.h"
#include "foundation/events/Signal.h"
#include "foundation/reflection/Reflection.h"

namespace dve {

/// Calls its listeners at a fixed interval, or in every tick for a limited time.
class DVTimerObject final : public Object, public ITickedObject {
    DVE_CLASS(DVTimerObject)

public:
    /// A pooled timer; `destroy` gives it back.
    static Ref<DVTimerObject> getInstance();

    /// Starts over if the timer is running.
    void start();
    void stop();
    bool running() const { return _running; }
    /// Stops and resets the timer and pools it. Its former owner must not use it again.
    void destroy();

    void onTick(double deltaTime) override;
    /// When true the timer counts real time, and else virtual time.
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

    /// The interval in milliseconds.
    double delay = 0;
    /// The timer completes after so many firings; 0 means never.
    int repeatCount = 0;
    /// When not 0, the timer fires in every tick for so many milliseconds.
    double limit = 0;

    Signal<> onTickSignal;
    Signal<> onCompleteSignal;

private:
    double now() const;
    /// Sends the signal, then takes the step unless a listener restarted or destroyed the timer, so that the
    /// run which sent the signal is over. A listener that fails ends its own step, and the timer still takes
    /// its own.
    template <class Then>
    void send(const Signal<>& signal, Then then);
    void complete();

    bool _running = false;
    bool _ignoreTimeScale = false;
    double _startTime = 0;
    std::int64_t _firedCount = 0;
    std::uint32_t _run = 0;
};

} // namespace dve
