#pragma once

#include "foundation/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"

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

    /// The pointer's last position on the stage.
    Point pointer() const { return _pointer; }

    /// Delivers what has completed since the last frame, then dispatches the frame event.
    void runFrame();
    /// Runs a step before the next frame's event, never inside this call.
    void post(Callback<> step);

    /// Sends a key event to the stage. False when a listener cancelled it.
    bool sendKeyEvent(const Ref<KeyboardEvent>& event);
    /// Moves the pointer to the event's position and sends the event there.
    void sendMouseEvent(const Ref<MouseEvent>& event);

    /// Dispatched before each frame, also while the game is paused: where services deliver completions.
    Signal<> betweenFrames;

    /// The launch parameters.
    std::map<std::string, std::string> parameters;
    std::string quality = "HIGH";
    std::string align;
    std::string scaleMode = "showAll";

private:
    int _width = 1920;
    int _height = 1080;
    Point _pointer;
    std::vector<Callback<>> _posted;
    Ref<Event> _frameEvent = makeRef<Event>(Event::ENTER_FRAME);
};

} // namespace dve
