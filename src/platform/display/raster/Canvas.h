#pragma once

#include "platform/display/BitmapData.h"

namespace dve {

/// Where and how something is being painted; it is handed down the display tree by value.
struct Canvas {
    BitmapData& target;
    /// The whole pixels of the target that may change.
    Rectangle clip;
    /// From the space of what is painted to the target's pixels.
    Matrix matrix;
    double alpha = 1;

    /// Paints the bitmap with its top left corner at the origin.
    void drawBitmap(const BitmapData& bitmap, bool smoothing) const;
    /// Blends a layer, unscaled, with its top left corner at a pixel of the target.
    void blendLayer(const BitmapData& layer, Point corner, Name blendMode) const;
};

/// The smallest rectangle of whole pixels around `area`.
Rectangle enclosingPixels(const Rectangle& area);
/// The rectangle with each edge moved to the nearest border between pixels.
Rectangle nearestPixels(const Rectangle& area);

} // namespace dve
