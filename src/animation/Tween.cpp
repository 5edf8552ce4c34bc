/*
 * Moves a property or an object's members by adding an eased share of a stored change to a stored
 * start. Construction starts the tween, makes a first step of no time and then hands it to the
 * controller, which advances it from there. A step adds the time, closes a leg that is over, and
 * writes either an eased value or the exact end. Writes and callbacks can run code that disposes
 * of the tween, so the steps hold their own references and test for disposal afterwards. An error
 * in a step ends the tween instead of reaching the controller.
 */
#include "animation/Tween.h"

#include "animation/Easing.h"
#include "animation/TweenController.h"

namespace dve {

namespace {

/// A point is copied, so that whoever gave it cannot move it.
Value snapshot(const Value& value)
{
    const auto point = value.asPoint();
    return point ? Value(*point) : value;
}

Value difference(const Value& from, const Value& to)
{
    const auto start = from.asPoint();
    const auto end = to.asPoint();
    // Unless both ends are points, both are read as numbers.
    return start && end ? Value(*end - *start) : Value(to.toNumber() - from.toNumber());
}

/// A path target has one value, and an object target one for each member.
Value partOf(const Value& values, std::optional<Name> member)
{
    return member ? fromValue<Object>(values).getMember(*member) : values;
}

Ref<Tween> constructFromData(IEntity* entity, const Value& target, double duration, const Value& from,
                             const Value& to, Function* ease, Function* onComplete, double delay,
                             bool pingpong, int playCount, double playTime, int processMode,
                             bool ignoreTimeScale)
{
    TweenOptions options{ease, nullptr, delay, pingpong, playCount, playTime, processMode, ignoreTimeScale};
    if (onComplete)
        options.onComplete = [function = Ref(onComplete)](Tween& tween) {
            function->call(nullptr, std::array{Value(&tween)});
        };
    return makeRef<Tween>(entity, target, duration, from, to, std::move(options));
}

} // namespace

void Tween::describe(ClassBuilder<Tween>& type)
{
    type.named("com.dorvik.animation.Tween")
        .constructor(&constructFromData, {nullptr, nullptr, 0, false, 1, 0, PROCESS_ONFRAME, false})
        .field("ignoreTimeScale", &Tween::ignoreTimeScale)
        .editorIgnore()
        .field("object", &Tween::object)
        .field("entity", &Tween::entity)
        .field("delay", &Tween::delay)
        .field("secs", &Tween::secs)
        .field("duration", &Tween::duration)
        .field("fromVars", &Tween::fromVars)
        .field("toVars", &Tween::toVars)
        .field("deltaVars", &Tween::deltaVars)
        .field("pause", &Tween::pause)
        .property("running", &Tween::running)
        .property("processInterface", &Tween::processInterface)
        .field("pingpong", &Tween::pingpong)
        .field("playCount", &Tween::playCount)
        .field("playTime", &Tween::playTime)
        .field("ping", &Tween::ping)
        .field("totalTimePlayed", &Tween::totalTimePlayed)
        .field("ease", &Tween::ease)
        .method("start", &Tween::start)
        .method("stop", &Tween::stop)
        .method("dispose", &Tween::dispose)
        .method("advance", &Tween::advance)
        .staticProperty("PROCESS_ONTICK", [] { return PROCESS_ONTICK; })
        .staticProperty("PROCESS_ONFRAME", [] { return PROCESS_ONFRAME; });
}

// A ping-pong play has two legs, so a duration of 2 makes legs of 1. A target given as text
// becomes a property reference.
Tween::Tween(IEntity* entity, const Value& target, double duration, const Value& from, const Value& to,
             TweenOptions options)
    : ignoreTimeScale(options.ignoreTimeScale),
      object(target.isText() ? Value(makeRef<PropertyReference>(target.toText())) : target),
      entity(entity ? entity : TweenController::entity()), delay(options.delay),
      duration(options.pingpong ? duration / 2 : duration), fromVars(snapshot(from)), toVars(to),
      onComplete(std::move(options.onComplete)), pingpong(options.pingpong), playCount(options.playCount),
      playTime(options.playTime), ease(options.ease ? options.ease : Easing::linear()),
      _processInterface(options.processMode == PROCESS_ONTICK ? PROCESS_ONTICK : PROCESS_ONFRAME)
{
    TweenController::getInstance();
    if (!object.isNone()) {
        start();
        // Writes the start value at once, without waiting for the controller's next pass. With a
        // duration of 0 this is already the end value.
        advance(0);
    }
    // The first write may have disposed of the tween. Its removal would then have come before it
    // was added, and the controller would keep it.
    if (!_disposed)
        TweenController::addTween(this);
}

void Tween::start()
{
    pause = false;
    // While a delay is left, only the pause is lifted; `advance` calls this again when the delay
    // has run out.
    if (delay > 0 || _disposed)
        return;
    _running = true;
    try {
        computeChanges();
    } catch (const Error&) {
        // The next step finds no changes to ease, and ends the tween as any other failure does.
        deltaVars = {};
    }
}

void Tween::stop()
{
    pause = true;
    _running = false;
}

void Tween::dispose()
{
    // Later calls do nothing, including those that come from the callback or from a rule during a
    // write.
    if (std::exchange(_disposed, true))
        return;
    entity = nullptr;
    object = nullptr;
    if (_running)
        stop();
    TweenController::removeTween(this);
}

double Tween::advance(double seconds)
{
    // A disposed tween has no object either, so it ends here too.
    if (pause || object.isNone())
        return 0;
    // Disposal takes the tween out of the controller, which may hold the last other reference
    // while this method still runs.
    const Ref<Object> keepAlive = this;
    if (delay > 0) {
        delay -= seconds;
        if (delay > 0) {
            _running = false;
            return 0;
        }
        // The part of the step beyond the delay counts as playing time: a delay of 0.3 and a step
        // of 0.5 leave 0.2.
        seconds = -delay;
        start();
    }
    // A write can start rules that dispose of this tween, and then it has no completion.
    if (tryStep(seconds) && !_disposed)
        complete();
    return 0;
}

void Tween::computeChanges()
{
    const Value target = object;
    if (auto* path = target.as<PropertyReference>()) {
        // Read at the start and not at construction, so a delayed tween sets out from the value
        // the property has after the delay.
        if (fromVars.isNone())
            fromVars = snapshot(requireEntity().getProperty(path));
        deltaVars = difference(fromVars, toVars);
    } else {
        computeMemberChanges(fromValue<Object>(target));
    }
}

void Tween::computeMemberChanges(Object& target)
{
    if (fromVars.isNone())
        fromVars = makeRef<DynamicObject>();
    const Ref<Object> starts = &fromValue<Object>(fromVars);
    const auto changes = makeRef<DynamicObject>();
    for (const Name name : fromValue<Object>(toVars).memberNames()) {
        // Starts that were given stay as they are; the others are read from the target.
        if (!starts->hasMember(name) && target.hasMember(name))
            starts->setMember(name, snapshot(target.getMember(name)));
        changes->members().set(name, difference(starts->getMember(name), partOf(toVars, name)));
    }
    deltaVars = changes;
}

bool Tween::tryStep(double seconds)
{
    try {
        // Undefined changes mean that the start failed, so the tween is over.
        return deltaVars.isUndefined() || step(seconds);
    } catch (const Error&) {
        return true;
    }
}

bool Tween::step(double seconds)
{
    secs += seconds;
    // With a duration of 1 and one play, a step from 0.9 to 1.1 ends the leg, sets the time to 1
    // and writes that value. The next step finds no plays left and goes on to the exact end.
    if (secs > duration && playCount != 0)
        finishLeg();
    // Put this way round, the test also ends a tween whose time or duration is not a number.
    if (!(secs <= duration)) {
        writeEnd();
        return true;
    }
    writeEased();
    totalTimePlayed += seconds;
    // A play time of 0 or one that is not a number sets no limit. The delay is not counted.
    return playTime > 0 && totalTimePlayed >= playTime;
}

void Tween::finishLeg()
{
    // A ping-pong play counts as done only after its backward leg. A negative count is never
    // lowered, so it lasts for ever.
    if (playCount > 0 && !(pingpong && ping))
        --playCount;
    // Legs that take no time would never use the overshoot up, so they come one to a step.
    const double overshoot = playCount != 0 && duration > 0 ? std::fmod(secs, duration) : 0;
    // At 1.25 of a leg of 1, the next leg begins at 0.25. After the last leg the time rests on the
    // duration, so that the eased write reaches the end.
    secs = overshoot > 0 ? overshoot : duration;
    if (pingpong && playCount != 0) {
        std::swap(fromVars, toVars);
        // The change must follow the swapped ends: from 0 to 10 it was 10, and back it is -10.
        computeChanges();
        ping = !ping;
    }
}

void Tween::complete()
{
    stop();
    try {
        // Taken out before the call, so a callback that starts and advances the tween again cannot
        // be called a second time.
        std::exchange(onComplete, nullptr)(*this);
    } catch (const Error&) {
        // The other tweens of this pass still have to move.
    }
    dispose();
}

Value Tween::eased(const Value& from, const Value& change) const
{
    const auto at = [this](auto start, auto delta) {
        // Without a duration or an equation the value goes straight to the end, which also avoids
        // a division by 0.
        return Value(duration > 0 && ease ? Easing::apply(*ease, secs, start, delta, duration)
                                          : start + delta);
    };
    const auto startPoint = from.asPoint();
    const auto changePoint = change.asPoint();
    return startPoint && changePoint ? at(*startPoint, *changePoint) : at(from.toNumber(), change.toNumber());
}

template <class ValueFor>
void Tween::write(ValueFor valueFor)
{
    // Held here because disposal during a write clears the `object` field.
    const Value target = object;
    if (auto* path = target.as<PropertyReference>()) {
        // The extra reference keeps the entity alive while its property is set, even if that
        // destroys it.
        Ref(&requireEntity())->setProperty(path, valueFor(std::nullopt));
        return;
    }
    const Value changes = deltaVars;
    Object& holder = fromValue<Object>(target);
    fromValue<DynamicObject>(changes).members().anyOf([&](const MemberTable::Entry& change) {
        if (holder.hasMember(change.name))
            holder.setMember(change.name, valueFor(change.name));
        // True stops the walk, so a tween disposed of by one member's write leaves the remaining
        // members alone.
        return _disposed;
    });
}

void Tween::writeEased()
{
    write([this](std::optional<Name> member) {
        return eased(partOf(fromVars, member), partOf(deltaVars, member));
    });
}

void Tween::writeEnd()
{
    write([this](std::optional<Name> member) { return partOf(toVars, member); });
}

IEntity& Tween::requireEntity() const
{
    // The reference is weak and empties when the entity goes. The error thrown here is caught in
    // `start` or `tryStep`, and the tween ends.
    if (!entity)
        throw ReferenceError("The tween's entity is gone.");
    return *entity.get();
}

} // namespace dve
