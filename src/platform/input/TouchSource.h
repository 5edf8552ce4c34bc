#pragma once

#include "foundation/Runtime.h"
#include "foundation/events/Signal.h"
#include "foundation/geometry/Geometry.h"
#include "platform/input/Touch.h"

#include <optional>
#include <span>

namespace dve {

/// The fingers on the stage. A window, a test or the driver feeds it, in the main stage's coordinates, and
/// each change is delivered at once.
///
/// A touch that begins while there is no other also moves and presses the stage pointer.
class TouchSource {
public:
    static TouchSource& instance() { return Runtime::get<TouchSource>(); }

    /// A touch of that id that is still down ends first.
    void begin(int id, Point position);
    /// These two ignore a touch that has not begun.
    void move(int id, Point position);
    void end(int id, Point position);

    /// Whether a touch holds the stage pointer.
    bool holdsPointer() const { return _pointerTouch.has_value(); }

    /// All present touches in the order in which they began; those that did not change are stationary.
    Signal<std::span<const Touch>> touched;

private:
    struct Tap {
        Point position;
        std::int64_t time;
        int count;
    };

    int countTap(Point position);
    /// Null when the touch is not down.
    Touch* find(int id);
    void report(int id, Name phase, Point position);
    void movePointer(const Touch& touch);

    std::vector<Touch> _touches;
    std::optional<int> _pointerTouch;
    std::optional<Tap> _lastTap;
};

} // namespace dve
