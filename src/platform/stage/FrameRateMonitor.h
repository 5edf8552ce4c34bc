#pragma once

#include "platform/display/Sprite.h"
#include "platform/stage/FrameRateMeter.h"
#include "platform/text/TextField.h"

namespace dve {

/// A small panel for the display list that keeps showing the frame rate and the memory in use.
class FrameRateMonitor final : public Sprite {
public:
    FrameRateMonitor();
    ~FrameRateMonitor() override;

    /// Whether a monitor is on the stage. Other panels of frame figures then leave themselves out.
    static bool isShown();

private:
    void onFrame();
    void show(const FrameRateMeter::Reading& reading);

    FrameRateMeter _meter;
    Ref<TextField> _label = makeRef<TextField>();
};

} // namespace dve
