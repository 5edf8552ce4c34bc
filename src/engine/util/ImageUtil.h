#pragma once

#include "platform/display/Bitmap.h"

namespace dve {

/// Fits bitmaps into boxes. All of it is static.
class ImageUtil final : public Object {
    DVE_CLASS(ImageUtil)

public:
    ImageUtil() = delete;

    /// Gives the bitmap new pixels, at least one, that fit it into the box with its aspect kept, and returns
    /// it. An empty bitmap or box, or a result too large for a bitmap, leaves it unchanged.
    static Ref<Bitmap> resizeBitmap(Ref<Bitmap> bitmap, double width = 80, double height = 80);
};

} // namespace dve
