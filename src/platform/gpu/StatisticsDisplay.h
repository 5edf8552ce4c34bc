#pragma once

#include "platform/gpu/tree/GpuImage.h"

namespace dve {

/// A small panel with the frame rate, the memory in use in megabytes and the number of draw calls.
class StatisticsDisplay {
public:
    StatisticsDisplay();

    /// Called for each frame that is drawn.
    void countFrame(int drawCalls);
    const GpuImage& image() const { return *_image; }

private:
    void paint(double framesPerSecond, int drawCalls);

    Ref<BitmapData> _panel;
    Ref<GpuImage> _image;
    std::int64_t _countingSince;
    int _frames = 0;
};

} // namespace dve
