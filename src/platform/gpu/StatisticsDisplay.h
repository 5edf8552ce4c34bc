#pragma once

#include "platform/gpu/tree/GpuImage.h"
#include "platform/stage/FrameRateMeter.h"

namespace dve {

/// A small panel with the frame rate, the memory in use in megabytes and the number of draw calls.
class StatisticsDisplay {
public:
    StatisticsDisplay();

    /// Called for each frame that is drawn.
    void countFrame(int drawCalls);
    const GpuImage& image() const { return *_image; }

private:
    void paint(const FrameRateMeter::Reading& reading, int drawCalls);

    Ref<BitmapData> _panel;
    Ref<GpuImage> _image;
    FrameRateMeter _meter;
};

} // namespace dve
