#pragma once

// Private to the platform layer.

#include "platform/display/raster/Canvas.h"

#include <cairo.h>

namespace dve {

/// A Cairo context for one drawing operation, clipped as the canvas is and in the target's pixels.
///
/// Cairo's errors stick to their context. With one context to an operation, a degenerate transform loses only
/// its own object.
class CairoContext {
public:
    explicit CairoContext(const Canvas& canvas);
    /// A context that draws nowhere, for questions about paths.
    CairoContext();
    CairoContext(const CairoContext&) = delete;
    CairoContext& operator=(const CairoContext&) = delete;
    ~CairoContext() { cairo_destroy(_context); }

    operator cairo_t*() const { return _context; }

    void setMatrix(const Matrix& matrix);
    void setColor(std::uint32_t rgb, double alpha);
    /// `toTarget` leads from the bitmap's pixels to the target's. It replaces the context's matrix.
    void setBitmap(const BitmapData& bitmap, const Matrix& toTarget, bool smoothing, cairo_extend_t extend);
    void addRectangle(const Rectangle& area);
    void clipTo(const Rectangle& area);

private:
    /// Takes over the reference to the surface.
    explicit CairoContext(cairo_surface_t* surface);

    cairo_t* _context;
};

} // namespace dve
