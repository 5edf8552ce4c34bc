/*
 * Builds a panel with a text label and rewrites the text whenever the meter has a new reading.
 * Each instance also enters itself in a list shared through the Runtime, which is how a static
 * query can find one that is on the stage.
 */
#include "platform/stage/FrameRateMonitor.h"

#include "foundation/Runtime.h"
#include "platform/stage/Stage.h"

#include <algorithm>

namespace dve {

namespace {

/// The monitors that exist, on the stage or not.
struct Monitors {
    std::vector<const FrameRateMonitor*> all;
};

} // namespace

FrameRateMonitor::FrameRateMonitor()
{
    Runtime::get<Monitors>().all.push_back(this);
    constexpr double padding = 4;
    setName("FrameRateMonitor");
    mouseEnabled = _label->mouseEnabled = false;

    _label->setName("Reading");
    _label->setTextFormat(TextFormat(TextFormat::monospacedFont, 14, 0xFFFF00));
    _label->setAutoSize(true);
    _label->setX(padding);
    _label->setY(padding);
    addChild(_label);
    // The text must be set before the background is drawn, which takes its size from the label.
    show(FrameRateMeter::idleReading());

    graphics().beginFill(0x000033);
    graphics().drawRect({0, 0, _label->width() + 2 * padding, _label->height() + 2 * padding});
    graphics().endFill();
    Stage::instance().addEventListener(Event::ENTER_FRAME, {this, &FrameRateMonitor::onFrame});
}

FrameRateMonitor::~FrameRateMonitor()
{
    // The list may be gone by now, so it is looked up without being relied on.
    if (Monitors* monitors = Runtime::find<Monitors>())
        std::erase(monitors->all, this);
}

bool FrameRateMonitor::isShown()
{
    const Monitors* monitors = Runtime::find<Monitors>();
    return monitors && std::ranges::any_of(monitors->all,
                                           [](const FrameRateMonitor* monitor) { return monitor->stage(); });
}

void FrameRateMonitor::onFrame()
{
    if (const auto reading = _meter.countFrame())
        show(*reading);
}

void FrameRateMonitor::show(const FrameRateMeter::Reading& reading)
{
    // The padded numbers keep the text's width steady up to five digits, so the background, drawn
    // once, still fits.
    _label->setText(fmt::format("FPS {:5.0f}\nMEM {:5} MB", reading.framesPerSecond, reading.megabytes));
}

} // namespace dve
