/*
 * Sorts SDL's events and turns those that count into steps on the queue, which run at deliver()
 * and not when the event arrives. Positions are converted to stage coordinates first. The mouse
 * button and real fingers share press, drag and lift, which track what is down in _contacts and
 * give each contact its touch id.
 */
#include "platform/input/DesktopInput.h"

#include "platform/input/KeyCodes.h"
#include "platform/input/TouchSource.h"
#include "platform/stage/Letterbox.h"
#include "platform/stage/Stage.h"

#include <SDL_events.h>

namespace dve {

namespace {

// The key of the mouse button in _contacts. No real finger can collide with it, because handle()
// drops finger events with this touch id.
constexpr std::pair<std::int64_t, std::int64_t> mouseFinger{SDL_MOUSE_TOUCHID, 0};

} // namespace

void DesktopInput::handle(const SDL_Event& event, Point windowSize)
{
    const auto onStage = [&](double x, double y) { return Letterbox(windowSize).toStage({x, y}); };

    // SDL can imitate the mouse by a finger and a finger by the mouse. Only the real one counts.
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            handleMouse(event, onStage(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            handleMouse(event, onStage(event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            handleFinger(event, onStage(event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y));
        break;
    case SDL_MOUSEWHEEL:
        return handleWheel(event.wheel.y);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event);
    case SDL_TEXTINPUT:
        // The text is copied because the step outlives the event.
        return _queue.add([text = std::string(event.text.text)] { Stage::instance().sendTextInput(text); });
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            handleFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    }
}

void DesktopInput::handleMouse(const SDL_Event& event, Point position)
{
    if (event.type == SDL_MOUSEBUTTONDOWN)
        press(mouseFinger, position);
    else if (event.type == SDL_MOUSEBUTTONUP)
        lift(mouseFinger, position);
    else if (!drag(mouseFinger, position))
        _queue.add([position] {
            // Asked at delivery, when the touches queued earlier have already reached the
            // TouchSource. While a finger holds the pointer, the mouse must not move it.
            if (!TouchSource::instance().holdsPointer())
                Stage::instance().sendMouseEvent(makeRef<MouseEvent>(MouseEvent::MOUSE_MOVE, position));
        });
}

void DesktopInput::handleWheel(int lines)
{
    if (lines == 0)
        return;
    _queue.add([lines] {
        // The pointer is read at delivery, so that moves queued before the wheel count.
        const auto wheel = makeRef<MouseEvent>(MouseEvent::MOUSE_WHEEL, Stage::instance().pointer());
        wheel->delta = lines;
        Stage::instance().sendMouseEvent(wheel);
    });
}

void DesktopInput::handleFinger(const SDL_Event& event, Point position)
{
    // SDL reports a cancelled touch as one that was lifted.
    const Finger finger{event.tfinger.touchId, event.tfinger.fingerId};
    if (event.type == SDL_FINGERDOWN)
        press(finger, position);
    else if (event.type == SDL_FINGERUP)
        lift(finger, position);
    else
        drag(finger, position);
}

void DesktopInput::handleKey(const SDL_Event& event)
{
    const Ref<KeyboardEvent> key = translateKey(event.key);
    if (!key)
        return;
    // Keys that share a code share a control: both Shift keys are 16.
    const InputQueue::Control control{InputQueue::Device::Keyboard, key->keyCode};
    const auto send = [key] { Stage::instance().sendKeyEvent(key); };
    if (event.type == SDL_KEYDOWN)
        _queue.addPress(control, send);
    else
        _queue.addRelease(control, send);
}

void DesktopInput::handleFocus(bool hasFocus)
{
    // SDL releases the keys by itself, but the end of a touch may never come.
    while (!hasFocus && !_contacts.empty())
        lift(_contacts.begin()->first, _contacts.begin()->second.position);
    // Queued after the lifts above, so the touches end before the stage hears of the deactivation.
    // A repeated report of the same state adds nothing.
    if (std::exchange(_hasFocus, hasFocus) != hasFocus)
        _queue.add([hasFocus] {
            Stage::instance().dispatchEventWith(hasFocus ? Event::ACTIVATE : Event::DEACTIVATE);
        });
}

void DesktopInput::press(Finger finger, Point position)
{
    // Ends a contact whose release never came; otherwise it does nothing.
    lift(finger, position);
    // A new id for each contact keeps steps still queued for the finger's previous touch apart
    // from this one.
    const int id = _nextTouchId++;
    _contacts[finger] = {id, position};
    _queue.addPress({InputQueue::Device::Touch, id}, [=] { TouchSource::instance().begin(id, position); });
}

bool DesktopInput::drag(Finger finger, Point position)
{
    const auto contact = _contacts.find(finger);
    if (contact == _contacts.end())
        return false;
    // Kept for handleFocus, which has no event to take a position from.
    contact->second.position = position;
    _queue.add([id = contact->second.touchId, position] { TouchSource::instance().move(id, position); });
    return true;
}

void DesktopInput::lift(Finger finger, Point position)
{
    // Extracting both looks up and removes, so a second lift, such as a button released after the
    // focus was lost, is ignored.
    if (const auto contact = _contacts.extract(finger)) {
        const int id = contact.mapped().touchId;
        _queue.addRelease({InputQueue::Device::Touch, id},
                          [=] { TouchSource::instance().end(id, position); });
    }
}

} // namespace dve
