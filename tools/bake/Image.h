#pragma once

#include "Files.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace bake {

struct Size {
    int width = 0;
    int height = 0;
};

struct Position {
    int x = 0;
    int y = 0;
};

/// A picture in memory, clear until something is drawn on it.
class Image {
public:
    explicit Image(Size size);

    Size size() const { return _size; }
    cairo_t* context() { return _context.get(); }

    void drawSvg(const std::string& document);
    void paste(const Image& other, Position at);

    /// Rows top to bottom, four bytes to a pixel: R, G, B, A.
    std::string premultipliedRgba() const;
    void savePng(const Path& path) const;

private:
    Size _size;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

} // namespace bake
