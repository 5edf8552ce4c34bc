#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

class EventDispatcher;

/// Something that happened, named by its type. A listener may keep it.
class Event : public Object {
    DVE_CLASS(Event)

public:
    enum class Phase { Capturing, AtTarget, Bubbling };

    static inline const Name ACTIVATE{"activate"};
    static inline const Name ADDED_TO_STAGE{"addedToStage"};
    static inline const Name CHANGE{"change"};
    static inline const Name COMPLETE{"complete"};
    static inline const Name DEACTIVATE{"deactivate"};
    static inline const Name ENTER_FRAME{"enterFrame"};
    static inline const Name EXITING{"exiting"};
    static inline const Name REMOVED_FROM_STAGE{"removedFromStage"};
    static inline const Name RESIZE{"resize"};

    explicit Event(Name type, bool bubbles = false, bool cancelable = false)
        : _type(type), _bubbles(bubbles), _cancelable(cancelable)
    {
    }

    Name type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    Phase eventPhase() const { return _phase; }
    /// Where the event was dispatched.
    EventDispatcher* target() const { return _target.get(); }
    /// Whose listeners are being called.
    EventDispatcher* currentTarget() const { return _currentTarget.get(); }

    /// Cancels what the sender would do next, if the event is cancelable.
    void preventDefault() { _defaultPrevented = _cancelable; }
    bool isDefaultPrevented() const { return _defaultPrevented; }
    /// The current target's other listeners still run; no further object's do.
    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }

private:
    friend class EventDispatcher;

    Name _type;
    bool _bubbles;
    bool _cancelable;
    bool _defaultPrevented = false;
    bool _dispatching = false;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
    Phase _phase = Phase::AtTarget;
    Weak<EventDispatcher> _target;
    Weak<EventDispatcher> _currentTarget;
};

} // namespace dve
