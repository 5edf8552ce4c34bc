#pragma once

#include "platform/display/BitmapData.h"

#include <gmock/gmock.h>

namespace dve::test {

/// Matches 0xAARRGGBB, allowing each channel the rounding of a blend or two.
MATCHER_P(IsAboutColor, expected, fmt::format("is about {:08X}", expected))
{
    *result_listener << fmt::format("which is {:08X}", arg);
    return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) <=
               2;
    });
}

/// The bounds of the pixels that are not fully transparent.
inline Rectangle inkBounds(const BitmapData& bitmap)
{
    Rectangle bounds;
    for (Point pixel; pixel.y < bitmap.height(); ++pixel.y)
        for (pixel.x = 0; pixel.x < bitmap.width(); ++pixel.x)
            if (bitmap.hitTest(pixel))
                bounds = bounds.united({pixel.x, pixel.y, 1, 1});
    return bounds;
}

} // namespace dve::test
