/*
 * Builds a shadow from a bitmap's alpha alone: the alpha is blurred, coloured, shifted and laid
 * under the original pixels. The blur runs on rows only and transposes its result, so it is called
 * in pairs to cover both directions. Applying works within the bitmap's own size, while the
 * covered rectangle and the change of space are computed separately.
 */
#include "platform/display/ShadowFilter.h"

#include "platform/display/BitmapData.h"

#include <algorithm>

namespace dve {

namespace {

/// Averages each row over `radius` values to either side. The result is transposed, so that a second call
/// does the columns.
std::vector<std::uint8_t> blurRows(const std::vector<std::uint8_t>& values, int width, int height, int radius)
{
    std::vector<std::uint8_t> blurred(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0; };
        int sum = 0;
        for (int x = -radius; x < width; ++x) {
            // The sum slides along the row: one value enters, one leaves. Starting at -radius
            // fills it first, so with radius 2 it holds values 0 to 2 when x is 0. Values outside
            // the row count as 0 but still divide, which fades the edges.
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                blurred[x * height + y] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
    return blurred;
}

std::vector<std::uint8_t> blurredAlpha(const BitmapData& bitmap, int spread)
{
    std::vector<std::uint8_t> values(bitmap.pixels().size());
    std::ranges::transform(bitmap.pixels(), values.begin(), [](std::uint32_t pixel) { return pixel >> 24; });
    // Two box blurs make a soft falloff.
    for (const int radius : {spread / 2, spread - spread / 2}) {
        // The two radii add up to `spread`: 5 gives 2 and 3, so nothing reaches farther than 5
        // pixels.
        values = blurRows(values, bitmap.width(), bitmap.height(), radius);
        values = blurRows(values, bitmap.height(), bitmap.width(), radius);
    }
    return values;
}

} // namespace

Rectangle ShadowFilter::outputRect(const Rectangle& source) const
{
    // The source is united in because a large offset can part the two: 0 to 10 with blur 2 and
    // offset 20 has its shadow at 18 to 32, giving 0 to 32.
    return source.isEmpty() ? source : source.united(source.inflated(blur, blur).translated(offset));
}

ShadowFilter ShadowFilter::transformed(const Matrix& matrix) const
{
    // Subtracting the moved origin leaves out the matrix's translation, which must not shift an
    // offset.
    const Point moved = matrix.transformPoint(offset) - matrix.transformPoint({});
    // The blur has one length for both axes, so it takes the mean scale: stretching by 8 and 2 has
    // determinant 16, and a blur of 3 becomes 12.
    return {color,
            alpha,
            roundHalfUp(blur * std::sqrt(std::abs(matrix.determinant()))),
            {roundHalfUp(moved.x), roundHalfUp(moved.y)}};
}

void ShadowFilter::apply(BitmapData& bitmap) const
{
    if (bitmap.pixels().empty())
        return;
    const int spread = toInt32(std::clamp<double>(blur, 0, BitmapData::maxSide));
    const double opacity = std::clamp(alpha, 0.0, 1.0);
    const auto shadow = makeRef<BitmapData>(bitmap.width(), bitmap.height());
    std::ranges::transform(blurredAlpha(bitmap, spread), shadow->pixelsForWriting().begin(),
                           [&](std::uint8_t coverage) {
                               return premultiply(toUint32(coverage * opacity) << 24 | (color & 0xFFFFFF));
                           });

    // The copy must be taken before the bitmap is cleared, and goes back last, merged by alpha, so
    // that the shadow shows through.
    const Ref<BitmapData> front = bitmap.clone();
    bitmap.fillRect(bitmap.rect(), 0);
    bitmap.copyPixels(*shadow, shadow->rect(), offset);
    bitmap.copyPixels(*front, front->rect(), {}, {.mergeAlpha = true});
}

} // namespace dve
