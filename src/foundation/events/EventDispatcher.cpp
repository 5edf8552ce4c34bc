/*
 * Keeps listeners in channels, one for each pair of event type and capture flag, and carries an
 * event through a tree of dispatchers. A dispatch goes from the root down through capturing
 * channels, then to the target, then back up if the event bubbles. The event carries the state of
 * this walk: deliver reads its stop flags and sets its phase and current target.
 */
#include "foundation/events/EventDispatcher.h"

#include "foundation/Scope.h"

namespace dve {

void EventDispatcher::describe(ClassBuilder<EventDispatcher>& type)
{
    type.named("EventDispatcher").method("hasEventListener", &EventDispatcher::hasEventListener);
}

void EventDispatcher::addEventListener(Name type, EventListener listener, ListenerOptions options)
{
    Channel* channel = findChannel(type, options.useCapture);
    if (!channel)
        channel = &_channels.emplace_back(Channel{type, options.useCapture, {}});
    channel->listeners.add(std::move(listener), options.priority);
}

void EventDispatcher::removeEventListener(Name type, const EventListener& listener, ListenerOptions options)
{
    // The capture flag must match the one used when adding; the priority is ignored. An emptied
    // channel stays, so hasEventListener has to ask its signal too.
    if (Channel* channel = findChannel(type, options.useCapture))
        channel->listeners.remove(listener);
}

void EventDispatcher::removeEventListenersOf(const Object* receiver)
{
    for (Channel& channel : _channels)
        channel.listeners.removeAllOf(receiver);
}

bool EventDispatcher::hasEventListener(Name type) const
{
    return std::ranges::any_of(_channels, [type](const Channel& channel) {
        return channel.type == type && channel.listeners.hasListeners();
    });
}

bool EventDispatcher::dispatchEvent(const Ref<Event>& sent)
{
    // A listener may drop the last other reference to this dispatcher, or reset the very Ref that
    // `sent` names, so both are held until the walk ends.
    const Ref<EventDispatcher> keepAlive = this;
    const Ref<Event> event = sent;

    // The way is fixed first, so that listeners may rearrange the tree.
    std::vector<Ref<EventDispatcher>> ancestors;
    // Nearest parent first, so capturing walks the list backwards and bubbling walks it forwards.
    for (EventDispatcher* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent())
        ancestors.emplace_back(ancestor);

    // A listener may pass the event on to another dispatcher; this dispatch must then go on as it was.
    const ScopedValue stopped(event->_stopped, false);
    const ScopedValue stoppedAtOnce(event->_stoppedAtOnce, false);
    const ScopedValue phase(event->_phase, Event::Phase::AtTarget);
    const ScopedValue currentTarget(event->_currentTarget, this);
    const Weak<EventDispatcher> outerTarget = std::exchange(event->_target, this);
    const bool isNested = std::exchange(event->_dispatching, true);
    const ScopeExit leave([&] {
        event->_dispatching = isNested;
        // After the outermost dispatch the target stays set, for a listener that kept the event.
        if (isNested)
            event->_target = outerTarget;
    });

    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor)
        (*ancestor)->deliver(*event, Event::Phase::Capturing);
    deliver(*event, Event::Phase::AtTarget);
    if (event->bubbles())
        for (const auto& ancestor : ancestors)
            ancestor->deliver(*event, Event::Phase::Bubbling);
    return !event->isDefaultPrevented();
}

void EventDispatcher::dispatchEventWith(Name type)
{
    if (hasEventListener(type))
        dispatchEvent(makeRef<Event>(type));
}

EventDispatcher::Channel* EventDispatcher::findChannel(Name type, bool capturing)
{
    for (Channel& channel : _channels)
        if (channel.type == type && channel.capturing == capturing)
            return &channel;
    return nullptr;
}

void EventDispatcher::deliver(Event& event, Event::Phase phase)
{
    const Channel* channel = findChannel(event.type(), phase == Event::Phase::Capturing);
    if (!channel || event._stopped)
        return;
    event._phase = phase;
    event._currentTarget = this;
    // A listener that adds a new type may reallocate _channels, so `channel` must not be used
    // after this call; the signal itself runs from its own hold on the slot list.
    channel->listeners.dispatchUntil([&event] { return event._stoppedAtOnce; }, event);
}

} // namespace dve
