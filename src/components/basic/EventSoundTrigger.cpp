/*
 * Adds a listener for each event type in the dictionary and, when such an event arrives, looks its
 * sound up by type and plays it. Adding the component also tries the start sound and schedules one
 * later reset, which repeats the adding step for late entries.
 */
#include "components/basic/EventSoundTrigger.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/debug/Logger.h"

namespace dve {

namespace {

/// When the component looks once more for entries that came after it was added.
constexpr double secondLookMs = 100;

} // namespace

void EventSoundTrigger::describe(ClassBuilder<EventSoundTrigger>& type)
{
    type.named("com.dorvik.components.basic.EventSoundTrigger")
        .extends<EntityComponent>()
        .field("events", &EventSoundTrigger::events)
        .typeHint("com.dorvik.engine.resource.MP3Resource")
        .field("startSound", &EventSoundTrigger::startSound);
}

void EventSoundTrigger::onAdd()
{
    if (events)
        for (const Name type : events->memberNames())
            owner()->eventDispatcher().addEventListener(type, {this, &EventSoundTrigger::onEvent});
    // Stays false while the sound object is missing, so a reset tries again.
    if (!_playedStartSound)
        _playedStartSound = play(startSound.get());
    // The exchange allows one scheduling per component; without it, each reset would schedule the
    // next through onAdd.
    if (!std::exchange(_scheduledReset, true))
        DVE::processManager().schedule(secondLookMs, {this, &EventSoundTrigger::onReset});
}

void EventSoundTrigger::onRemove()
{
    owner()->eventDispatcher().removeEventListenersOf(this);
}

void EventSoundTrigger::onReset()
{
    if (!isRegistered())
        return;
    // Taking all listeners off first also drops types that have since left the dictionary.
    onRemove();
    onAdd();
}

void EventSoundTrigger::onEvent(Event& event)
{
    if (events)
        play(events->getMember(event.type()).as<MP3Resource>());
}

bool EventSoundTrigger::play(const MP3Resource* resource) const
{
    const Ref<Sound> sound = resource ? resource->soundObject() : nullptr;
    if (!sound)
        return false;
    try {
        sound->play();
    } catch (const Error& error) {
        Logger::warn(this, "play", "{}", error.what());
    }
    return true;
}

} // namespace dve
