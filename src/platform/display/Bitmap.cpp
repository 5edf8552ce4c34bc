/*
 * Draws bitmap data through a canvas, moved to whole pixels where snapping applies. The setters
 * all pass their new value through `setShown`, and `paintContent` reads the values when it draws.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/raster/Canvas.h"

namespace dve {

void Bitmap::describe(ClassBuilder<Bitmap>& type)
{
    type.named("Bitmap")
        .extends<DisplayObject>()
        .property("bitmapData", &Bitmap::bitmapData, &Bitmap::setBitmapData)
        .property("smoothing", &Bitmap::smoothing, &Bitmap::setSmoothing);
}

Bitmap::Bitmap(Ref<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : _data(std::move(data)), _snapping(snapping), _smoothing(smoothing)
{
}

void Bitmap::setBitmapData(Ref<BitmapData> data)
{
    setShown(_data, std::move(data));
}

void Bitmap::setPixelSnapping(PixelSnapping snapping)
{
    setShown(_snapping, snapping);
}

void Bitmap::setSmoothing(bool smoothing)
{
    setShown(_smoothing, smoothing);
}

void Bitmap::paintContent(const Canvas& canvas) const
{
    if (!_data)
        return;
    // A copy, so that snapping moves this bitmap without touching the caller's matrix.
    Canvas placed = canvas;
    Matrix& matrix = placed.matrix;
    // True only when nothing but the translation differs from a default matrix. An offset of 10.4,
    // 3.6 then becomes 10, 4; a scaled or rotated bitmap keeps its fractions.
    if (_snapping == PixelSnapping::Auto && matrix == Matrix{.tx = matrix.tx, .ty = matrix.ty})
        matrix = {.tx = roundHalfUp(matrix.tx), .ty = roundHalfUp(matrix.ty)};
    placed.drawBitmap(*_data, _smoothing);
}

} // namespace dve
