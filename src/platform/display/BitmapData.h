#pragma once

#include "foundation/reflection/Reflection.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dve {

/// A buffer of pixels, rows from the top, each pixel 0xAARRGGBB with premultiplied alpha.
class BitmapData final : public Object {
    DVE_CLASS(BitmapData)

public:
    static constexpr int maxSide = 8192;

    /// Whether a bitmap of that size can be made; false for NaN.
    static bool isValidSize(double width, double height);

    /// `fillColor` is not premultiplied. A size that is not valid is a `RangeError`.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);

    int width() const { return _width; }
    int height() const { return _height; }
    bool transparent() const { return _transparent; }
    Rectangle rect() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }

    std::span<const std::uint32_t> pixels() const { return _pixels; }
    /// Counts as a change.
    std::span<std::uint32_t> pixelsForWriting();
    /// Grows with every change, so that a copy on the GPU can tell that it is stale.
    std::uint64_t revision() const { return _revision; }

    /// The colour, not premultiplied; 0 outside the bitmap.
    std::uint32_t getPixel32(int x, int y) const;

    /// Frees the pixels at once, leaving a bitmap of size 0.
    void dispose();

private:
    int _width;
    int _height;
    bool _transparent;
    std::vector<std::uint32_t> _pixels;
    std::uint64_t _revision = 0;
};

/// Between 0xAARRGGBB as people write it and as a bitmap stores it.
std::uint32_t premultiply(std::uint32_t color);
std::uint32_t unpremultiply(std::uint32_t pixel);

} // namespace dve
