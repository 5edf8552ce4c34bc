#pragma once

#include "foundation/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "platform/stage/KeyboardRouter.h"
#include "platform/stage/PointerRouter.h"

#include <map>
#include <string>

namespace dve {

/// The root of the display tree and the source of frames and input. It needs no window: a window, a test or
/// the driver feeds it.
///
/// It dispatches `Event::ENTER_FRAME`, `RESIZE`, `ACTIVATE`, `DEACTIVATE` and `EXITING`.
class Stage final : public DisplayObjectContainer {
    DVE_CLASS(Stage)

public:
    static constexpr int frameRate = 60;

    static Stage& instance() { return Runtime::get<Stage>(); }

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    /// Also becomes the screen resolution that the device reports.
    void setStageSize(int width, int height);

    /// The stage fills the screen at its own logical size.
    int fullScreenWidth() const { return _width; }
    int fullScreenHeight() const { return _height; }

    /// The frames to a second at which a window runs: `frameRate`, unless it is lowered for a slow device.
    int nominalFrameRate() const { return _nominalFrameRate; }
    void setNominalFrameRate(int rate) { _nominalFrameRate = std::max(rate, 1); }

    /// The pointer's last position on the stage.
    Point pointer() const { return _pointer; }

    /// Delivers what has completed since the last frame, then dispatches the frame event.
    void runFrame();
    /// Runs a step before the next frame's event, never inside this call.
    void post(Callback<> step);

    /// Sends a key event to the focus, or to the stage when there is none. False when a listener cancelled
    /// it.
    bool sendKeyEvent(const Ref<KeyboardEvent>& event);
    /// Sends typed UTF-8 text to the focus. A key's text follows its key-down, and is dropped if that was
    /// cancelled or moved the focus.
    void sendTextInput(std::string_view text);
    /// Moves the pointer to the event's position and sends the event to what lies there. Over, out, click and
    /// double click events follow from these.
    void sendMouseEvent(const Ref<MouseEvent>& event);

    /// The object that gets the keys; null for none.
    InteractiveObject* focus() const { return _keyboard.focus(); }
    void setFocus(Ref<InteractiveObject> object) { _keyboard.setFocus(object); }
    /// Whether typed text has somewhere to go: a device shows its soft keyboard for as long.
    bool wantsTextInput() const { return focus() && focus()->acceptsText(); }
    /// Whether the focus is to be drawn with a highlight frame.
    bool highlightsFocus() const { return stageFocusRect && _keyboard.focusCameByTab(); }

    /// Dispatched before each frame, also while the game is paused: where services deliver completions.
    Signal<> betweenFrames;

    /// The launch parameters.
    std::map<std::string, std::string> parameters;
    std::string quality = "HIGH";
    std::string align;
    std::string scaleMode = "showAll";
    /// Whether an object that Tab has given the focus gets a highlight frame.
    bool stageFocusRect = true;

private:
    int _width = 1920;
    int _height = 1080;
    int _nominalFrameRate = frameRate;
    Point _pointer;
    KeyboardRouter _keyboard{*this};
    PointerRouter _pointerRouter{*this};
    std::vector<Callback<>> _posted;
    Ref<Event> _frameEvent = makeRef<Event>(Event::ENTER_FRAME);
};

} // namespace dve
