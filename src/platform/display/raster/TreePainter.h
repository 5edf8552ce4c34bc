#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/raster/Canvas.h"

namespace dve {

/// Paints a display object with its filters and its visible descendants.
class TreePainter {
public:
    /// The canvas's matrix, the colour transform and the blend mode stand in for the object's own.
    static void paint(const DisplayObject& object, Canvas canvas, const ColorTransform& colors,
                      Name blendMode);

    /// Whether the object's parts must be painted together before they meet what lies behind them.
    static bool needsLayer(const DisplayObject& object, const ColorTransform& colors, Name blendMode);
    /// The pixels that the object's own content can touch when it is painted through the matrix.
    static Rectangle contentArea(const DisplayObject& object, const Matrix& matrix);
    /// The same for the object with its descendants and all their filters.
    static Rectangle treeArea(const DisplayObject& object, const Matrix& matrix);

private:
    static void paintParts(const DisplayObject& object, const Canvas& canvas);
    static void paintThroughLayer(const DisplayObject& object, const Canvas& canvas,
                                  const ColorTransform& colors, Name blendMode);
};

} // namespace dve
