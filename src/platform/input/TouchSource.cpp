/*
 * Keeps the list of touches that are down and passes each change through report(), which updates
 * the list, then drives the stage pointer if the touch holds it, then notifies the listeners.
 */
#include "platform/input/TouchSource.h"

#include "platform/stage/Clock.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

// How close a tap must follow another to count with it.
constexpr int multiTapMilliseconds = 300;
constexpr double multiTapDistance = 25;

} // namespace

void TouchSource::begin(int id, Point position)
{
    if (const Touch* stale = find(id))
        end(id, {stale->globalX, stale->globalY});
    // Only a touch that begins alone gets the pointer. If it ends while others stay down, none of
    // them takes over.
    if (_touches.empty())
        _pointerTouch = id;
    _touches.push_back({.id = id, .tapCount = countTap(position)});
    report(id, TouchPhase::BEGAN, position);
}

void TouchSource::move(int id, Point position)
{
    report(id, TouchPhase::MOVED, position);
}

void TouchSource::end(int id, Point position)
{
    report(id, TouchPhase::ENDED, position);
}

int TouchSource::countTap(Point position)
{
    const std::int64_t now = Clock::instance().milliseconds();
    const bool follows = _lastTap && now - _lastTap->time <= multiTapMilliseconds &&
                         (position - _lastTap->position).length() <= multiTapDistance;
    // Each tap is measured from the one before, not from the first: nearby taps at 0, 250 and 500
    // ms count 1, 2 and 3, and one at 900 ms starts again at 1.
    _lastTap = Tap{position, now, follows ? _lastTap->count + 1 : 1};
    return _lastTap->count;
}

Touch* TouchSource::find(int id)
{
    const auto found = std::ranges::find(_touches, id, &Touch::id);
    return found == _touches.end() ? nullptr : &*found;
}

void TouchSource::report(int id, Name phase, Point position)
{
    Touch* touch = find(id);
    if (!touch)
        return;
    const Touch changed{id, phase, position.x, position.y, touch->tapCount};
    *touch = changed;
    // Copied while the touch bears its new phase, so listeners still see an ended touch that has
    // already left _touches.
    const std::vector<Touch> notification = _touches;
    const bool isPointer = _pointerTouch == id;

    // Everything is settled before any listener runs, since one may feed further touches.
    touch->phase = TouchPhase::STATIONARY;
    if (phase == TouchPhase::ENDED) {
        std::erase_if(_touches, [id](const Touch& other) { return other.id == id; });
        if (isPointer)
            _pointerTouch.reset();
    }

    // The pointer goes first, because those who hear of the touch read its position.
    if (isPointer)
        movePointer(changed);
    Diagnostics::guard([&] { touched.dispatch(notification); });
}

void TouchSource::movePointer(const Touch& touch)
{
    Stage& stage = Stage::instance();
    const Point position{touch.globalX, touch.globalY};
    // A press away from the pointer's last position moves it there first, before the button event.
    if (position != stage.pointer())
        stage.sendMouseEvent(makeRef<MouseEvent>(MouseEvent::MOUSE_MOVE, position));
    if (touch.phase == TouchPhase::MOVED)
        return;
    const auto button = makeRef<MouseEvent>(
        touch.phase == TouchPhase::BEGAN ? MouseEvent::MOUSE_DOWN : MouseEvent::MOUSE_UP, position);
    button->clickCount = touch.tapCount;
    stage.sendMouseEvent(button);
}

} // namespace dve
