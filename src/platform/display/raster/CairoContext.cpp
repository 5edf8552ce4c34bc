/*
 * Wraps a Cairo context around pixels that a bitmap already holds, either as the surface drawn on
 * or as a source. Nothing is copied, so the bitmap must outlive the drawing. Constructors set up
 * the target and its clip; the setters then choose matrix and source before a caller fills or
 * paints.
 */
#include "platform/display/raster/CairoContext.h"

namespace dve {

namespace {

cairo_surface_t* surfaceOver(const std::uint32_t* pixels, const BitmapData& bitmap, cairo_format_t format)
{
    // Cairo has no read-only surfaces, but it does not write to one that is only a source.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels));
    return cairo_image_surface_create_for_data(bytes, format, bitmap.width(), bitmap.height(),
                                               bitmap.width() * 4);
}

cairo_filter_t filterFor(const Matrix& toTarget, bool smoothing)
{
    // The determinant is the factor by which area grows: a scale of 0.4 both ways gives 0.16 and
    // the slower filter, 0.5 gives 0.25 and stays bilinear.
    if (!smoothing)
        return CAIRO_FILTER_NEAREST;
    // Below half size, bilinear sampling skips pixels; the filter that does not is much slower.
    const double area = std::abs(toTarget.determinant());
    return area < 0.25 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
}

} // namespace

CairoContext::CairoContext(cairo_surface_t* surface) : _context(cairo_create(surface))
{
    // The context holds a reference of its own, so the surface lives until the context is
    // destroyed.
    cairo_surface_destroy(surface);
}

CairoContext::CairoContext() : CairoContext(cairo_image_surface_create(CAIRO_FORMAT_A8, 0, 0))
{
}

CairoContext::CairoContext(const Canvas& canvas)
    : CairoContext(surfaceOver(canvas.target.pixelsForWriting().data(), canvas.target, CAIRO_FORMAT_ARGB32))
{
    // The matrix is still the identity here, so the clip is taken in target pixels.
    clipTo(canvas.clip);
}

void CairoContext::setMatrix(const Matrix& matrix)
{
    const cairo_matrix_t native{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(_context, &native);
}

void CairoContext::setColor(std::uint32_t rgb, double alpha)
{
    const auto channel = [rgb](int shift) { return (rgb >> shift & 0xFF) / 255.0; };
    // The comparison also turns a NaN alpha into 0.
    cairo_set_source_rgba(_context, channel(16), channel(8), channel(0), alpha > 0 ? alpha : 0);
}

void CairoContext::setBitmap(const BitmapData& bitmap, const Matrix& toTarget, bool smoothing,
                             cairo_extend_t extend)
{
    const cairo_format_t format = bitmap.transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    cairo_surface_t* surface = surfaceOver(bitmap.pixels().data(), bitmap, format);
    // Cairo ties a source to the matrix in force when it is set, so the matrix must come first.
    setMatrix(toTarget);
    cairo_set_source_surface(_context, surface, 0, 0);
    cairo_surface_destroy(surface);
    cairo_pattern_set_filter(cairo_get_source(_context), filterFor(toTarget, smoothing));
    cairo_pattern_set_extend(cairo_get_source(_context), extend);
}

void CairoContext::addRectangle(const Rectangle& area)
{
    cairo_rectangle(_context, area.x, area.y, area.width, area.height);
}

// Cairo intersects this with the clip already in force and reads the area through the current
// matrix, so a clip can only shrink.
void CairoContext::clipTo(const Rectangle& area)
{
    addRectangle(area);
    cairo_clip(_context);
}

} // namespace dve
