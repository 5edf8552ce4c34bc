#pragma once

#include "platform/display/BitmapData.h"

namespace dve {

class DisplayObjectRenderer;

/// A renderer whose pixels can be copied into a back buffer, which is quicker than drawing them. The matrix
/// is the renderer's transform followed by that of the scene's root.
class ICopyPixelsRenderer {
    DVE_INTERFACE(ICopyPixelsRenderer, "com.dorvik.rendering2D.ICopyPixelsRenderer")

public:
    /// Whether a copy looks the same as a drawing.
    virtual bool isPixelPathActive(const Matrix& matrix) const = 0;
    virtual void drawPixels(const Matrix& matrix, BitmapData& target) const = 0;

protected:
    // The two operations, for a renderer that shows one plain bitmap.

    static bool isPlainCopy(const DisplayObjectRenderer& renderer, const Matrix& matrix);
    static void copyPixels(const BitmapData* source, const Matrix& matrix, BitmapData& target);
};

} // namespace dve
