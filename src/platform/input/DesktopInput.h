#pragma once

#include "foundation/geometry/Geometry.h"
#include "platform/input/InputQueue.h"

union SDL_Event;

namespace dve {

/// Turns SDL's events into the stage's keys, text, pointer, touches and changes of focus. The left mouse
/// button is a touch.
class DesktopInput {
public:
    /// `windowSize` is in the units of SDL's mouse positions.
    void handle(const SDL_Event& event, Point windowSize);
    /// Called once before each frame.
    void deliver() { _queue.deliver(); }

private:
    /// SDL's numbers for the touch device and the finger on it.
    using Finger = std::pair<std::int64_t, std::int64_t>;

    struct Contact {
        int touchId;
        Point position;
    };

    void handleMouse(const SDL_Event& event, Point position);
    void handleWheel(int lines);
    void handleFinger(const SDL_Event& event, Point position);
    void handleKey(const SDL_Event& event);
    void handleFocus(bool hasFocus);

    void press(Finger finger, Point position);
    /// False when the finger is not down.
    bool drag(Finger finger, Point position);
    void lift(Finger finger, Point position);

    InputQueue _queue;
    std::map<Finger, Contact> _contacts;
    int _nextTouchId = 0;
    bool _hasFocus = true;
};

} // namespace dve
