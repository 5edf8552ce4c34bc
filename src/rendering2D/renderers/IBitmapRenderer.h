#pragma once

#include "platform/display/BitmapData.h"

namespace dve {

/// A renderer whose picture is a bitmap.
class IBitmapRenderer {
    DVE_INTERFACE(IBitmapRenderer, "com.dorvik.rendering2D.IBitmapRenderer")

public:
    virtual BitmapData* bitmapData() const = 0;
    virtual void setBitmapData(Ref<BitmapData> data) = 0;
};

} // namespace dve
