#pragma once

#include "engine/core/input/InputKey.h"
#include "engine/core/input/InputState.h"
#include "engine/core/loop/ITickedObject.h"
#include "foundation/events/EventDispatcher.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "platform/input/Touch.h"

namespace dve {

/// Keeps the state of keys, mouse button and touch slots, and passes the stage's key and mouse events on to
/// its own listeners.
///
/// It ticks before everything else, so a change shows as just pressed or just released for exactly one tick.
class InputManager final : public EventDispatcher, public ITickedObject {
    DVE_CLASS(InputManager)

public:
    InputManager();

    bool isKeyDown(int keyCode) { return record(keyCode).live->value; }
    bool keyJustPressed(int keyCode) { return record(keyCode).justPressed; }
    bool keyJustReleased(int keyCode) { return record(keyCode).justReleased; }
    /// The mouse button and the touch slots count as keys.
    bool isAnyKeyDown() const;
    /// Whether the touch slot of that code is down; with -1, whether any is.
    bool isTouching(int keyCode = -1) const;
    /// The record lives as long as the manager, so callers may keep it.
    InputState& getKeyData(int keyCode) { return *record(keyCode).live; }

    void simulateKeyDown(int keyCode) { simulateKey(KeyboardEvent::KEY_DOWN, keyCode); }
    void simulateKeyUp(int keyCode) { simulateKey(KeyboardEvent::KEY_UP, keyCode); }
    void simulateMouseDown() { onMouseButton(*makeRef<MouseEvent>(MouseEvent::MOUSE_DOWN)); }
    void simulateMouseUp() { onMouseButton(*makeRef<MouseEvent>(MouseEvent::MOUSE_UP)); }
    /// Moves to a random place within 100 pixels of the origin.
    void simulateMouseMove();
    void simulateMouseOver() { passOn(*makeRef<MouseEvent>(MouseEvent::MOUSE_OVER)); }
    void simulateMouseOut() { passOn(*makeRef<MouseEvent>(MouseEvent::MOUSE_OUT)); }
    void simulateMouseWheel() { passOn(*makeRef<MouseEvent>(MouseEvent::MOUSE_WHEEL)); }
    /// Takes all current touches. A touch's slot is its position in the list; the first is also the mouse
    /// button.
    void simulateTouch(std::span<const Touch> touches);

    void onTick(double deltaTime) override;
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

    /// Where the pointer last moved to.
    double stageMouseX = 0;
    double stageMouseY = 0;

private:
    struct Record {
        int keyCode;
        Ref<InputState> live;
        bool wasDown = false;
        bool justPressed = false;
        bool justReleased = false;
    };

    Record& record(int keyCode);
    void onKey(KeyboardEvent& event);
    void onMouseButton(MouseEvent& event);
    void onMouseButtonAtParent(MouseEvent& event);
    void onMouseMove(MouseEvent& event);
    void passOn(Event& event) { dispatchEvent(&event); }
    void simulateKey(Name type, int keyCode);

    /// The touch slots come first, in their order.
    std::vector<Record> _records;
    bool _ignoreTimeScale = true;
};

} // namespace dve
