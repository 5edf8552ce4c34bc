/*
 * Feeds frames and input into the display tree. A frame runs the posted steps, then the signal
 * between frames, then the frame event; keys and text go to the keyboard router, and mouse events
 * to the pointer router. Each of these runs under a guard of its own.
 */
#include "platform/stage/Stage.h"

#include "platform/stage/DeviceInfo.h"
#include "platform/stage/Diagnostics.h"

namespace dve {

void Stage::describe(ClassBuilder<Stage>& type)
{
    type.named("Stage")
        .extends<DisplayObjectContainer>()
        .property("stageWidth", &Stage::stageWidth)
        .property("stageHeight", &Stage::stageHeight)
        .property("focus", &Stage::focus, &Stage::setFocus)
        .field("stageFocusRect", &Stage::stageFocusRect)
        .field("quality", &Stage::quality);
}

void Stage::setStageSize(int width, int height)
{
    // Both sizes are stored before the event goes out, so its listeners read the new ones.
    _width = DeviceInfo::instance().screenResolutionX = width;
    _height = DeviceInfo::instance().screenResolutionY = height;
    Diagnostics::guard([this] { dispatchEventWith(Event::RESIZE); });
}

void Stage::runFrame()
{
    _keyboard.endKeystroke();
    // The list is emptied before the first step runs, so a step that posts another leaves it for
    // the next frame and does not disturb this loop.
    for (const Callback<>& step : std::exchange(_posted, {}))
        Diagnostics::guard(step);
    Diagnostics::guard([this] { betweenFrames.dispatch(); });
    Diagnostics::guard([this] { dispatchEvent(_frameEvent); });
}

void Stage::post(Callback<> step)
{
    _posted.push_back(std::move(step));
}

bool Stage::sendKeyEvent(const Ref<KeyboardEvent>& event)
{
    Diagnostics::guard([&] { _keyboard.routeKey(event); });
    return !event->isDefaultPrevented();
}

void Stage::sendTextInput(std::string_view text)
{
    Diagnostics::guard([&] { _keyboard.routeText(text); });
}

void Stage::sendMouseEvent(const Ref<MouseEvent>& event)
{
    // Stored first, so that listeners who ask for the pointer get this event's position.
    _pointer = {event->stageX, event->stageY};
    Diagnostics::guard([&] { _pointerRouter.route(event); });
}

} // namespace dve
