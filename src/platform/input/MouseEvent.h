#pragma once

#include "foundation/events/Event.h"

namespace dve {

class DisplayObject;

/// The stage pointer moved, or its button or wheel was used.
class MouseEvent : public Event {
    DVE_CLASS(MouseEvent)

public:
    static inline const Name CLICK{"click"};
    static inline const Name DOUBLE_CLICK{"doubleClick"};
    static inline const Name MOUSE_DOWN{"mouseDown"};
    static inline const Name MOUSE_MOVE{"mouseMove"};
    static inline const Name MOUSE_OUT{"mouseOut"};
    static inline const Name MOUSE_OVER{"mouseOver"};
    static inline const Name MOUSE_UP{"mouseUp"};
    static inline const Name MOUSE_WHEEL{"mouseWheel"};

    explicit MouseEvent(Name type, Point position = {}, bool bubbles = true, bool cancelable = true)
        : Event(type, bubbles, cancelable), stageX(position.x), stageY(position.y)
    {
    }

    double stageX;
    double stageY;
    /// Lines that the wheel turned, upward being positive.
    int delta = 0;
    int clickCount = 0;
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;

    // The stage fills these in as it routes the event.

    /// The position in the space of the event's target.
    double localX = 0;
    double localY = 0;
    bool buttonDown = false;
    /// What the pointer came from, for "mouseOver", or went to, for "mouseOut".
    Weak<DisplayObject> relatedObject;
};

} // namespace dve
