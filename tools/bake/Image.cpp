/*
 * Holds a picture on a Cairo surface, fills it from SVG text or other images, and gives it out as
 * a PNG or raw RGBA bytes. Drawing goes through one context that lives as long as the image, so
 * later drawings land on top of earlier ones.
 */
#include "Image.h"

#include <librsvg/rsvg.h>

#include <cstdint>
#include <stdexcept>

namespace bake {

// The context needs the surface, so the order of the members matters: the surface is made first
// and released last.
Image::Image(Size size)
    : _size(size), _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height),
                            cairo_surface_destroy),
      _context(cairo_create(_surface.get()), cairo_destroy)
{
}

void Image::drawSvg(const std::string& document)
{
    g_autoptr(GError) error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(bytes, document.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(_size.width), static_cast<double>(_size.height)};
    // The null test must come first, since a document that failed to load has no handle to render.
    // Both calls report through the same error.
    if (!svg || !rsvg_handle_render_document(svg.get(), context(), &viewport, &error)) {
        throw std::runtime_error(error->message);
    }
}

void Image::paste(const Image& other, Position at)
{
    // Painting blends, so what is already here shows through the other picture's transparent
    // parts.
    cairo_set_source_surface(context(), other._surface.get(), at.x, at.y);
    cairo_paint(context());
}

std::string Image::premultipliedRgba() const
{
    // Pending drawing has to reach memory before the bytes are read directly.
    cairo_surface_flush(_surface.get());
    const unsigned char* data = cairo_image_surface_get_data(_surface.get());
    // Rows may be padded, so they are stepped through by stride and not by width * 4.
    const int stride = cairo_image_surface_get_stride(_surface.get());
    std::string bytes;
    for (int y = 0; y < _size.height; ++y) {
        // Cairo keeps premultiplied ARGB in words of the machine's byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < _size.width; ++x) {
            // Red, green, blue, then alpha: the word 0x80402010 gives 40 20 10 80.
            for (const int shift : {16, 8, 0, 24}) {
                bytes += static_cast<char>(row[x] >> shift);
            }
        }
    }
    return bytes;
}

void Image::savePng(const Path& path) const
{
    if (cairo_surface_write_to_png(_surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace bake
