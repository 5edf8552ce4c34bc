/*
 * Puts bitmaps and finished layers onto a canvas's target, within its clip and at its alpha. Most
 * blend modes become a Cairo operator, while two are computed pixel by pixel on premultiplied
 * colours. The rounding functions at the end turn fractional areas into whole pixels.
 */
#include "platform/display/raster/Canvas.h"

#include "platform/display/raster/CairoContext.h"

#include <algorithm>

namespace dve {

namespace {

cairo_operator_t operatorFor(Name blendMode)
{
    static const std::pair<Name, cairo_operator_t> operators[] = {
        {"add", CAIRO_OPERATOR_ADD},         {"alpha", CAIRO_OPERATOR_DEST_IN},
        {"darken", CAIRO_OPERATOR_DARKEN},   {"difference", CAIRO_OPERATOR_DIFFERENCE},
        {"erase", CAIRO_OPERATOR_DEST_OUT},  {"hardlight", CAIRO_OPERATOR_HARD_LIGHT},
        {"lighten", CAIRO_OPERATOR_LIGHTEN}, {"multiply", CAIRO_OPERATOR_MULTIPLY},
        {"overlay", CAIRO_OPERATOR_OVERLAY}, {"screen", CAIRO_OPERATOR_SCREEN},
    };
    for (const auto& [name, native] : operators)
        if (name == blendMode)
            return native;
    // Normal ends up here, as does a name that the table lacks.
    return CAIRO_OPERATOR_OVER;
}

/// Blends with a mode that Cairo lacks. `mix` takes a channel of the target, the target's alpha, and the
/// layer's channel and alpha, all premultiplied and from 0 to 1.
template <class Mix>
void blendByHand(const Canvas& canvas, const BitmapData& layer, Point corner, Mix mix)
{
    // The loops index both bitmaps directly, so this intersection is what keeps them inside the
    // layer and the clip. The corner must be a whole pixel for the layer's index to come out
    // right.
    const Rectangle area = layer.rect().translated(corner).intersection(canvas.clip);
    const std::span<std::uint32_t> pixels = canvas.target.pixelsForWriting();
    const auto channel = [](std::uint32_t pixel, int shift) { return (pixel >> shift & 0xFF) / 255.0; };
    for (int y = toInt32(area.top()); y < area.bottom(); ++y) {
        for (int x = toInt32(area.left()); x < area.right(); ++x) {
            const std::uint32_t above =
                layer.pixels()[toInt32((y - corner.y) * layer.width() + x - corner.x)];
            std::uint32_t& below = pixels[y * canvas.target.width() + x];
            // The target keeps its alpha; only the three colour channels are mixed.
            std::uint32_t mixed = below & 0xFF000000;
            for (const int shift : {16, 8, 0}) {
                const double value =
                    mix(channel(below, shift), channel(below, 24), channel(above, shift) * canvas.alpha,
                        channel(above, 24) * canvas.alpha);
                // A premultiplied channel may not exceed its alpha, hence the upper bound.
                // Subtracting 80 from 200 on an opaque pixel stores 120, and 80 minus 200 stores
                // 0.
                mixed |= toUint32(std::clamp(value, 0.0, channel(below, 24)) * 255 + 0.5) << shift;
            }
            below = mixed;
        }
    }
}

} // namespace

void Canvas::drawBitmap(const BitmapData& bitmap, bool smoothing) const
{
    if (bitmap.pixels().empty() || !matrix.isInvertible())
        return;
    CairoContext context(*this);
    // Padding keeps a smoothed bitmap's edge from fading into the nothing around it.
    context.setBitmap(bitmap, matrix, smoothing, CAIRO_EXTEND_PAD);
    // Padding goes on without end, so without this clip the edge colours would fill the whole
    // canvas clip. It follows setBitmap because the rectangle is in the bitmap's own coordinates.
    context.clipTo(bitmap.rect());
    cairo_paint_with_alpha(context, alpha);
}

void Canvas::blendLayer(const BitmapData& layer, Point corner, Name blendMode) const
{
    static const Name subtract("subtract");
    static const Name invert("invert");
    if (blendMode == subtract) {
        blendByHand(*this, layer, corner,
                    [](double below, double, double above, double) { return below - above; });
    } else if (blendMode == invert) {
        blendByHand(*this, layer, corner, [](double below, double belowAlpha, double, double coverage) {
            // At full coverage an opaque 0.25 becomes 0.75; at half coverage it becomes 0.5.
            return std::lerp(below, belowAlpha - below, coverage);
        });
    } else {
        CairoContext context(*this);
        context.setBitmap(layer, Matrix().translate(corner.x, corner.y), false, CAIRO_EXTEND_NONE);
        // Some operators, such as the one for "alpha", also change pixels where the source is
        // empty. The clip limits them to the layer's rectangle.
        context.clipTo(layer.rect());
        cairo_set_operator(context, operatorFor(blendMode));
        cairo_paint_with_alpha(context, alpha);
    }
}

Rectangle enclosingPixels(const Rectangle& area)
{
    // Edges at 0.2 and 1.1 become 0 and 2.
    return Rectangle::fromEdges(std::floor(area.left()), std::floor(area.top()), std::ceil(area.right()),
                                std::ceil(area.bottom()));
}

Rectangle nearestPixels(const Rectangle& area)
{
    // Each edge is rounded by itself, so rectangles that share an edge still share it afterwards.
    // A thin one can vanish: 0.6 to 1.4 becomes 1 to 1.
    return Rectangle::fromEdges(roundHalfUp(area.left()), roundHalfUp(area.top()), roundHalfUp(area.right()),
                                roundHalfUp(area.bottom()));
}

} // namespace dve
