#pragma once

#include "platform/display/BitmapData.h"

namespace dve {

/// A rasterised display object, and the area of its parent's space that the picture shows.
struct ImageFrameData {
    /// Null when no bitmap can have the picture's size.
    Ref<BitmapData> bitmapData;
    Rectangle bounds;
};

} // namespace dve
