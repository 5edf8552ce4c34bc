#pragma once

#include "engine/entity/IEntity.h"

namespace dve {

class Tween;

/// What a tween can be given beyond its target, duration and ends.
struct TweenOptions {
    /// Linear when null.
    Ref<Function> ease;
    Callback<Tween&> onComplete;
    double delay = 0;
    bool pingpong = false;
    int playCount = 1;
    double playTime = 0;
    /// `Tween::PROCESS_ONTICK`; anything else means frames.
    int processMode = 1;
    bool ignoreTimeScale = false;
};

/// Moves a property, or several members of an object, from one value to another. Times are in seconds.
///
///     makeRef<Tween>(nullptr, picture, 1, Value(), DynamicObject::of({{"alpha", 0}}));
///
/// It starts when it is made, and the `TweenController` keeps and advances it until it ends. One step writes
/// the end of its last leg; the next writes the exact end value and completes.
class Tween final : public Object {
    DVE_CLASS(Tween)

public:
    static constexpr int PROCESS_ONTICK = 0;
    static constexpr int PROCESS_ONFRAME = 1;

    /// For a target that is a `PropertyReference` or a path's text, the ends are points or numbers; for any
    /// other object they hold such values by member name. A missing start is the target's present value.
    Tween(IEntity* entity, const Value& target, double duration, const Value& from, const Value& to,
          TweenOptions options = {});

    /// Resumes after `stop`.
    void start();
    /// Freezes the tween; it stays in the controller.
    void stop();
    /// Ends the tween for good, without its callback.
    void dispose();
    double advance(double seconds);

    /// False during the delay.
    bool running() const { return _running; }
    int processInterface() const { return _processInterface; }

    bool ignoreTimeScale;
    /// The target.
    Value object;
    /// Through which a path is read and written.
    Weak<IEntity> entity;
    /// Counts down.
    double delay;
    /// The time into the current leg.
    double secs = 0;
    /// Of one leg: half of a ping-pong play.
    double duration;
    Value fromVars;
    Value toVars;
    Value deltaVars;
    bool pause = false;
    /// Also called when a write fails. What it throws is swallowed.
    Callback<Tween&> onComplete;
    bool pingpong;
    /// The plays still due; a negative count means for ever.
    int playCount;
    /// When above 0, the tween ends where it stands after playing so long.
    double playTime;
    /// True on a forward leg.
    bool ping = true;
    double totalTimePlayed = 0;
    Ref<Function> ease;

private:
    void computeChanges();
    void computeMemberChanges(Object& target);

    /// Both give true when the tween has ended.
    bool tryStep(double seconds);
    bool step(double seconds);
    void finishLeg();
    void complete();

    Value eased(const Value& from, const Value& change) const;
    void writeEased();
    void writeEnd();
    /// `valueFor` gives the value for a member name, or for none when the target is a path.
    template <class ValueFor>
    void write(ValueFor valueFor);
    IEntity& requireEntity() const;

    int _processInterface;
    bool _running = false;
    bool _disposed = false;
};

} // namespace dve
