#pragma once

#include <cstdint>

namespace dve {

/// Changes each channel of a colour to channel × multiplier + offset, with channels running from 0 to 255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// Whether it does no more than make things translucent, which is cheap to draw.
    bool onlyFades() const;
    /// Transforms 0xAARRGGBB, not premultiplied.
    std::uint32_t apply(std::uint32_t color) const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace dve
