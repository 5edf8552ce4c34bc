/*
 * Turns pictures into text and back, so that a test can state what it expects to see as rows of
 * letters. Drawing goes from letter to colour and reading from colour to letter, both through one
 * table, while the matchers compare pixels channel by channel within a tolerance. The two bounds
 * functions share a single scan that differs only in its test of a pixel.
 */
#include "support/Pixels.h"

#include "platform/display/ImageCodec.h"

#include <fstream>

namespace dve::test {

namespace {

using Picture = const Ref<BitmapData>&;

// The letters and the palette are parallel: a letter's position here is its colour's index there,
// so a new letter needs its colour at the same place.
constexpr std::string_view letters = ".RGBYWK";
constexpr std::array<std::uint32_t, letters.size()> palette{
    colors::clear, colors::red, colors::green, colors::blue, colors::yellow, colors::white, colors::black};

// Alpha is compared like the other channels. With a tolerance of 2, 0xFFFE0000 passes for
// 0xFFFF0000, but 0xFFFC0000 is 3 off in red and fails.
bool isNear(std::uint32_t actual, std::uint32_t expected, int tolerance)
{
    return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
        return std::abs(static_cast<int>(actual >> shift & 0xFF) -
                        static_cast<int>(expected >> shift & 0xFF)) <= tolerance;
    });
}

char letterOf(std::uint32_t color)
{
    const auto found =
        std::ranges::find_if(palette, [&](std::uint32_t known) { return isNear(color, known, 8); });
    if (found == palette.end())
        return '?';
    // Black and clear both read as '.', so 'K' is never returned and rows expected of a picture
    // have to write black as '.'.
    return *found == colors::black ? '.' : letters[found - palette.begin()];
}

MATCHER_P4(PixelIsNear, x, y, color, tolerance, fmt::format("has 0x{:08X} at ({}, {})", color, x, y))
{
    *result_listener << fmt::format("which has 0x{:08X} there", arg->getPixel32(x, y));
    return isNear(arg->getPixel32(x, y), color, tolerance);
}

MATCHER_P2(LooksLikeMatcher, expected, tolerance, "looks like the expected picture")
{
    // The sizes must agree before the loops run, because these take their limits from the actual
    // picture and read the expected one at the same places.
    if (arg->rect() != expected->rect()) {
        *result_listener << fmt::format("which is {} by {}, not {} by {}", arg->width(), arg->height(),
                                        expected->width(), expected->height());
        return false;
    }
    // The count rises only at a pixel that is off, and its old value of 0 picks out the first one.
    // The message thus describes one pixel and then gives the total, however many differ.
    int differing = 0;
    for (int y = 0; y < arg->height(); ++y)
        for (int x = 0; x < arg->width(); ++x)
            if (!isNear(arg->getPixel32(x, y), expected->getPixel32(x, y), tolerance) && differing++ == 0)
                *result_listener << fmt::format("which has 0x{:08X} at ({}, {}) for 0x{:08X}",
                                                arg->getPixel32(x, y), x, y, expected->getPixel32(x, y));
    if (differing > 0)
        *result_listener << fmt::format(", and differs in {} pixels", differing);
    return differing == 0;
}

/// The bounds of the pixels that pass the test.
template <class Test>
Rectangle boundsWhere(const BitmapData& bitmap, Test test)
{
    Rectangle bounds;
    for (Point pixel; pixel.y < bitmap.height(); ++pixel.y)
        for (pixel.x = 0; pixel.x < bitmap.width(); ++pixel.x)
            if (test(pixel))
                bounds = bounds.united({pixel.x, pixel.y, 1, 1});
    return bounds;
}

} // namespace

// Needs at least one row, and the first row sets the width. A later row that is shorter makes `at`
// throw, as does an unknown letter, for which `find` gives npos.
Ref<BitmapData> bitmapOf(const std::vector<std::string>& rows, int cell)
{
    const int width = static_cast<int>(rows.front().size()) * cell;
    auto bitmap = makeRef<BitmapData>(width, static_cast<int>(rows.size()) * cell);
    for (int index = 0; std::uint32_t & pixel : bitmap->pixelsForWriting()) {
        // Dividing by the width gives the pixel row, and by the cell the letter row. With {"WW..",
        // "WW.Y"} and cells of 2, the width is 8: index 23 is in pixel row 2 and column 7, so it
        // takes row 1, letter 3, the 'Y'.
        pixel = palette.at(letters.find(rows[index / width / cell].at(index % width / cell)));
        ++index;
    }
    return bitmap;
}

testing::Matcher<Picture> HasPixel(int x, int y, std::uint32_t color, int tolerance)
{
    return PixelIsNear(x, y, color, tolerance);
}

testing::Matcher<Picture> Shows(std::vector<std::string> rows, int cell, Point origin)
{
    // Captures by value, as the matcher is used after this function has returned.
    const auto read = [=](Picture picture) {
        std::vector<std::string> seen = rows;
        for (std::size_t row = 0; row < seen.size(); ++row)
            for (std::size_t column = 0; column < seen[row].size(); ++column) {
                // With cells of 4 and no origin, column 1 is read at x = 1.5 * 4 = 6, away from
                // edges that may be blended.
                const Point middle = origin + Point(column + 0.5, row + 0.5) * cell;
                seen[row][column] = letterOf(picture->getPixel32(toInt32(middle.x), toInt32(middle.y)));
            }
        return seen;
    };
    // Comparing whole rows makes a failure print the picture as letters, with '?' for a colour
    // outside the palette.
    return testing::ResultOf(read, testing::Eq(rows));
}

testing::Matcher<Picture> LooksLike(const Ref<BitmapData>& expected, int tolerance)
{
    return LooksLikeMatcher(expected, tolerance);
}

Rectangle inkBounds(const BitmapData& bitmap)
{
    return boundsWhere(bitmap, [&](Point pixel) { return bitmap.hitTest(pixel); });
}

Rectangle boundsOf(const BitmapData& bitmap, std::uint32_t color)
{
    return boundsWhere(
        bitmap, [&](Point pixel) { return bitmap.getPixel32(toInt32(pixel.x), toInt32(pixel.y)) == color; });
}

void savePng(const BitmapData& picture, const std::string& path)
{
    std::ofstream(path, std::ios::binary) << asText(encodePng(picture));
}

} // namespace dve::test
