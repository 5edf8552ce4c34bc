#pragma once

#include "foundation/events/Event.h"
#include "foundation/events/Signal.h"

namespace dve {

/// A `Callback` whose method may also ask for a subclass of `Event`. Events of another class pass it by.
class EventListener : public Callback<Event&> {
public:
    using Callback::Callback;

    template <class Receiver, class Owner, std::derived_from<Event> Wanted>
    EventListener(Receiver* receiver, void (Owner::*method)(Wanted&))
        : Callback(receiver, method, [receiver, method](Event& event) {
              if (auto* wanted = dynamic_cast<Wanted*>(&event))
                  (receiver->*method)(*wanted);
          })
    {
    }
};

struct ListenerOptions {
    int priority = 0;
    /// Hear the event on its way down to a descendant, instead of at the target or on its way up.
    bool useCapture = false;
};

/// Sends events to listeners by type; within one type, listeners behave as those of a `Signal` do.
class EventDispatcher : public Object {
    DVE_CLASS(EventDispatcher)

public:
    /// `addEventListener(Event::RESIZE, {this, &SplashScreen::onResize})`
    void addEventListener(Name type, EventListener listener, ListenerOptions options = {});
    void removeEventListener(Name type, const EventListener& listener, ListenerOptions options = {});
    /// Removes every listener of that receiver, whatever its type.
    void removeEventListenersOf(const Object* receiver);
    bool hasEventListener(Name type) const;

    /// False when a listener prevented the default. An event may be dispatched again, from inside a listener
    /// too; each dispatch starts unstopped.
    bool dispatchEvent(const Ref<Event>& event);
    /// Dispatches a plain event, which is made only if this dispatcher has a listener for it.
    void dispatchEventWith(Name type);

protected:
    /// The next object toward the root, for dispatchers that form a tree.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Channel {
        Name type;
        bool capturing;
        Signal<Event&> listeners;
    };

    Channel* findChannel(Name type, bool capturing);
    void deliver(Event& event, Event::Phase phase);

    std::vector<Channel> _channels;
};

} // namespace dve
