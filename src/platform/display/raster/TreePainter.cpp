/*
 * Walks a display tree from back to front and paints it either straight onto the canvas or by way
 * of a temporary layer. The public entry decides between the two for each object, and painting an
 * object's parts calls it again for visible children. Layers are cut to the pixels that can
 * matter, which the area functions work out with the same matrices as the painting.
 */
#include "platform/display/raster/TreePainter.h"

#include <algorithm>

namespace dve {

namespace {

/// How far outside the clip a layer is painted for the sake of its shadows; it bounds the layer's size.
constexpr double maxFilterReach = 512;

/// From the parent's space, in which filters are measured, to pixels.
Matrix filterSpace(const DisplayObject& object, const Matrix& toPixels)
{
    // The matrix passed in already contains the object's own, so its inverse is put in front to
    // cancel it. An object matrix without an inverse leaves the pixels' matrix as it is.
    return object.matrix().isInvertible() ? object.matrix().inverted().then(toPixels) : toPixels;
}

double filterReach(const DisplayObject& object, const Matrix& toPixels)
{
    double reach = 0;
    for (const ShadowFilter& filter : object.filters()) {
        const ShadowFilter scaled = filter.transformed(filterSpace(object, toPixels));
        // Reaches add up because each filter works on the result of the one before. A blur of 4
        // with an offset of (3, -6) adds 10.
        reach += std::abs(scaled.blur) + std::max(std::abs(scaled.offset.x), std::abs(scaled.offset.y));
    }
    return std::min(maxFilterReach, reach);
}

} // namespace

void TreePainter::paint(const DisplayObject& object, Canvas canvas, const ColorTransform& colors,
                        Name blendMode)
{
    // A plain fade goes into the canvas's alpha. Other transforms are applied to the layer later,
    // so their alpha must not be counted here as well.
    if (colors.onlyFades())
        canvas.alpha *= std::min(colors.alphaMultiplier, 1.0);
    // Written this way round, the test rejects a NaN alpha too.
    if (!(canvas.alpha > 0) || !canvas.matrix.isInvertible())
        return;
    if (needsLayer(object, colors, blendMode))
        paintThroughLayer(object, canvas, colors, blendMode);
    else
        paintParts(object, canvas);
}

bool TreePainter::needsLayer(const DisplayObject& object, const ColorTransform& colors, Name blendMode)
{
    return blendMode != normalBlendMode || !colors.onlyFades() || !object.filters().empty();
}

Rectangle TreePainter::contentArea(const DisplayObject& object, const Matrix& matrix)
{
    // Empty bounds return early, since inflating them would claim pixels for an object without
    // content.
    const Rectangle bounds = object.contentBounds();
    // Hairlines and snapped bitmaps stray up to half a pixel from their bounds.
    return bounds.isEmpty() ? Rectangle()
                            : enclosingPixels(matrix.transformBounds(bounds).inflated(0.5, 0.5));
}

Rectangle TreePainter::treeArea(const DisplayObject& object, const Matrix& matrix)
{
    Rectangle area = contentArea(object, matrix);
    for (const auto& child : object.childObjects())
        if (child->visible())
            area = area.united(treeArea(*child, child->matrix().then(matrix)));
    // Filters come after the children because shadows fall from the whole united area.
    for (const ShadowFilter& filter : object.filters())
        area = filter.transformed(filterSpace(object, matrix)).outputRect(area);
    return area;
}

void TreePainter::paintParts(const DisplayObject& object, const Canvas& canvas)
{
    // Only the object's own content is skipped; children may lie inside the clip even when it does
    // not.
    if (contentArea(object, canvas.matrix).intersects(canvas.clip))
        object.paintContent(canvas);
    for (const auto& child : object.childObjects()) {
        if (child->visible()) {
            const Canvas inner{canvas.target, canvas.clip, child->matrix().then(canvas.matrix), canvas.alpha};
            paint(*child, inner, child->colorTransform(), child->blendMode());
        }
    }
}

void TreePainter::paintThroughLayer(const DisplayObject& object, const Canvas& canvas,
                                    const ColorTransform& colors, Name blendMode)
{
    const double reach = filterReach(object, canvas.matrix);
    // Content just outside the clip can cast a shadow into it: with a reach of 10, a clip from 0
    // to 100 is painted from -10 to 110.
    const Rectangle area = canvas.clip.inflated(reach, reach).intersection(treeArea(object, canvas.matrix));
    if (!BitmapData::isValidSize(area.width, area.height))
        return;

    const auto layer = makeRef<BitmapData>(toInt32(area.width), toInt32(area.height), true, 0);
    // The shift puts the area's corner at the layer's origin. Alpha stays 1 here, because
    // blendLayer applies the canvas's alpha once to the finished layer.
    paintParts(object, {*layer, layer->rect(), Matrix(canvas.matrix).translate(-area.x, -area.y)});
    for (const ShadowFilter& filter : object.filters())
        filter.transformed(filterSpace(object, canvas.matrix)).apply(*layer);
    // Coming after the filters, the transform recolours the shadows too.
    if (!colors.onlyFades())
        layer->colorTransform(colors);
    canvas.blendLayer(*layer, area.topLeft(), blendMode);
}

} // namespace dve
