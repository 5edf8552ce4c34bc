/*
 * Turns the stage's key and mouse events, and touches handed in by the caller, into one record per
 * key code that can be polled, and dispatches the events again to the manager's own listeners. The
 * handlers write only the live state; onTick() later compares it with that of the previous tick to
 * find what was just pressed or released. Simulated mouse buttons and moves run through the same
 * handlers as real ones.
 */
#include "engine/core/input/InputManager.h"

#include "engine/DVE.h"
#include "engine/core/loop/LoopOrder.h"
#include "engine/core/loop/ProcessManager.h"
#include "platform/stage/Random.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

// The state has been written by the time this runs, so a flagged key can still be polled although
// its platform event is cancelled.
void cancelIfFlagged(const InputState& state, Event& event)
{
    if (!state.preventDefaultBehaviour)
        return;
    event.preventDefault();
    event.stopImmediatePropagation();
}

void update(InputState& slot, const Touch& touch)
{
    slot.stageX = touch.globalX;
    slot.stageY = touch.globalY;
    slot.value = touch.phase != TouchPhase::ENDED;
    if (touch.phase == TouchPhase::BEGAN)
        slot.id = touch.id;
    slot.touchCount = touch.tapCount;
    slot.phase = touch.phase;
}

} // namespace

void InputManager::describe(ClassBuilder<InputManager>& type)
{
    type.named("com.dorvik.engine.core.InputManager")
        .extends<EventDispatcher>()
        .implements<ITickedObject>()
        .field("stageMouseX", &InputManager::stageMouseX)
        .field("stageMouseY", &InputManager::stageMouseY)
        .method("isKeyDown", &InputManager::isKeyDown)
        .method("keyJustPressed", &InputManager::keyJustPressed)
        .method("keyJustReleased", &InputManager::keyJustReleased)
        .method("isTouching", &InputManager::isTouching, {-1});
}

InputManager::InputManager()
{
    // record() appends codes it has not seen, so creating the touch records before anything else
    // puts them at the front of _records. isTouching() and simulateTouch() address them by
    // position and depend on it.
    for (int slot = 0; slot < InputKey::touchSlots; ++slot)
        record(InputKey::TOUCH_1.keyCode() + slot);

    Stage& stage = DVE::mainStage();
    for (const Name type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
        stage.addEventListener(type, {this, &InputManager::onKey});

    // The main class must already have a parent when the manager is constructed, because the
    // listeners below are attached to it.
    DisplayObjectContainer& parent = *DVE::mainClass()->parent();
    for (const Name type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP}) {
        // The capture phase reaches the parent before the object that was hit, so a listener
        // further down that stops the event cannot hide it from the manager.
        parent.addEventListener(type, {this, &InputManager::onMouseButton}, {.useCapture = true});
        // An event that hits no object is dispatched at the stage itself, and has no capture phase there.
        parent.addEventListener(type, {this, &InputManager::onMouseButtonAtParent});
    }
    parent.addEventListener(MouseEvent::MOUSE_MOVE, {this, &InputManager::onMouseMove});
    for (const Name type : {MouseEvent::MOUSE_WHEEL, MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT})
        parent.addEventListener(type, {this, &InputManager::passOn});

    DVE::processManager().addTickedObject(this, loopOrder::input);
}

bool InputManager::isAnyKeyDown() const
{
    return std::ranges::any_of(_records, [](const Record& record) { return record.live->value; });
}

// Only the first touchSlots records are searched, so the code of an ordinary key gives false even
// while that key is down.
bool InputManager::isTouching(int keyCode) const
{
    return std::ranges::any_of(std::span(_records).first(InputKey::touchSlots),
                               [keyCode](const Record& slot) {
                                   return slot.live->value && (keyCode == -1 || keyCode == slot.keyCode);
                               });
}

void InputManager::simulateMouseMove()
{
    const Point position{100 * Random::instance().next(), 100 * Random::instance().next()};
    onMouseMove(*makeRef<MouseEvent>(MouseEvent::MOUSE_MOVE, position));
}

void InputManager::simulateTouch(std::span<const Touch> touches)
{
    // Runs over all slots, not over the touches, so that vacated slots are cleared; touches beyond
    // the last slot are ignored. With fingers A and B down, A lifting ends slot 0; if the next
    // list holds only B, moving, B is written to slot 0 and slot 1 is cleared.
    for (std::size_t slot = 0; slot < InputKey::touchSlots; ++slot) {
        // When an earlier finger lifts the later ones move up, and no touch would ever end in the last slot.
        if (slot >= touches.size()) {
            _records[slot].live->value = false;
            continue;
        }
        const Touch& touch = touches[slot];
        // update() counts each phase but ENDED as down, so a hovering touch must not get there. A
        // resting one leaves its slot as it was.
        if (touch.phase == TouchPhase::HOVER || touch.phase == TouchPhase::STATIONARY)
            continue;
        update(*_records[slot].live, touch);
        if (slot == 0 && touch.phase == TouchPhase::BEGAN)
            simulateMouseDown();
        else if (slot == 0 && touch.phase == TouchPhase::ENDED)
            simulateMouseUp();
    }
}

// A key that goes down and stays down gives justPressed on the first tick, where wasDown is still
// false, and neither flag on the second. Both flags read wasDown, so it is overwritten last.
void InputManager::onTick(double)
{
    for (Record& record : _records) {
        const bool down = record.live->value;
        record.justPressed = down && !record.wasDown;
        record.justReleased = !down && record.wasDown;
        record.wasDown = down;
    }
}

// Asking about a code for the first time adds its record. A later addition may move the vector's
// elements, so the returned reference is for immediate use only; the InputState behind `live`
// stays where it is.
InputManager::Record& InputManager::record(int keyCode)
{
    const auto found = std::ranges::find(_records, keyCode, &Record::keyCode);
    return found != _records.end() ? *found
                                   : _records.emplace_back(Record{keyCode, InputState::getInstance(keyCode)});
}

void InputManager::onKey(KeyboardEvent& event)
{
    InputState& key = getKeyData(event.keyCode);
    // Set before the event is passed on, so a listener that polls isKeyDown() sees the new value.
    // The just pressed and just released flags follow at the next tick.
    key.value = event.type() == KeyboardEvent::KEY_DOWN;
    cancelIfFlagged(key, event);
    passOn(event);
}

void InputManager::onMouseButton(MouseEvent& event)
{
    InputState& button = getKeyData(InputKey::MOUSE_BUTTON.keyCode());
    button.value = event.type() == MouseEvent::MOUSE_DOWN;
    // The position comes from the stage because simulated button events are created without one.
    button.stageX = DVE::mainStage().pointer().x;
    button.stageY = DVE::mainStage().pointer().y;
    button.touchCount = event.clickCount;
    cancelIfFlagged(button, event);
    passOn(event);
}

void InputManager::onMouseButtonAtParent(MouseEvent& event)
{
    // When the event bubbles up from a child, the capture listener has already handled it; taking
    // it here too would pass one click on twice.
    if (event.eventPhase() == Event::Phase::AtTarget)
        onMouseButton(event);
}

void InputManager::onMouseMove(MouseEvent& event)
{
    // Passed on first, so that listeners can still read the previous position from stageMouseX and
    // stageMouseY.
    passOn(event);
    stageMouseX = event.stageX;
    stageMouseY = event.stageY;
}

// Listeners run before the value changes here, the reverse of onKey(), so one that polls the key
// still sees its old state.
void InputManager::simulateKey(Name type, int keyCode)
{
    passOn(*makeRef<KeyboardEvent>(type, keyCode));
    getKeyData(keyCode).value = type == KeyboardEvent::KEY_DOWN;
}

} // namespace dve
