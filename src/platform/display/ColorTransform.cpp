/*
 * Applies a colour transform to single colours and recognises those that change nothing but alpha.
 */
#include "platform/display/ColorTransform.h"

#include "foundation/values/Numbers.h"

#include <algorithm>

namespace dve {

bool ColorTransform::onlyFades() const
{
    // A multiplier above 1 passes too.
    return *this == ColorTransform{.alphaMultiplier = alphaMultiplier};
}

std::uint32_t ColorTransform::apply(std::uint32_t color) const
{
    const auto channel = [color](int shift, double multiplier, double offset) {
        // Clamping before rounding keeps the result within 8 bits: 255 × 0.5 gives 128.
        return toUint32(std::clamp((color >> shift & 0xFF) * multiplier + offset, 0.0, 255.0) + 0.5) << shift;
    };
    return channel(24, alphaMultiplier, alphaOffset) | channel(16, redMultiplier, redOffset) |
           channel(8, greenMultiplier, greenOffset) | channel(0, blueMultiplier, blueOffset);
}

} // namespace dve
