#pragma once

#include "foundation/events/Event.h"

namespace dve {

/// The stage pointer moved, or its button or wheel was used.
class MouseEvent final : public Event {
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

    explicit MouseEvent(Name type, Point position = {})
        : Event(type, true, true), stageX(position.x), stageY(position.y)
    {
    }

    double stageX;
    double stageY;
    /// Lines that the wheel turned, upward being positive.
    int delta = 0;
    int clickCount = 0;
};

} // namespace dve
