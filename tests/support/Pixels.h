#pragma once

#include "platform/display/BitmapData.h"

#include <gmock/gmock.h>

namespace dve::test {

/// Colours as 0xAARRGGBB, not premultiplied.
namespace colors {
inline constexpr std::uint32_t clear = 0x00000000;
inline constexpr std::uint32_t black = 0xFF000000;
inline constexpr std::uint32_t white = 0xFFFFFFFF;
inline constexpr std::uint32_t red = 0xFFFF0000;
inline constexpr std::uint32_t green = 0xFF00FF00;
inline constexpr std::uint32_t blue = 0xFF0000FF;
inline constexpr std::uint32_t yellow = 0xFFFFFF00;
} // namespace colors

/// A bitmap drawn in letters, each `cell` pixels square: 'R', 'G', 'B', 'Y', 'W', 'K' for black, '.' for
/// clear.
Ref<BitmapData> bitmapOf(const std::vector<std::string>& rows, int cell = 1);

/// `EXPECT_THAT(picture(), HasPixel(10, 20, colors::red))`. Each channel may be off by the tolerance.
testing::Matcher<const Ref<BitmapData>&> HasPixel(int x, int y, std::uint32_t color, int tolerance = 2);

/// Whether the picture, from `origin` on, shows the letters of `bitmapOf` in the middle of each cell. Here
/// '.' stands for black, which is what shows where nothing is drawn.
testing::Matcher<const Ref<BitmapData>&> Shows(std::vector<std::string> rows, int cell = 1,
                                               Point origin = {});

/// Whether the picture has the size of `expected`, and each of its pixels is within the tolerance of the one
/// there in `expected`, channel by channel.
testing::Matcher<const Ref<BitmapData>&> LooksLike(const Ref<BitmapData>& expected, int tolerance = 2);

/// The bounds of the pixels that are not fully transparent.
Rectangle inkBounds(const BitmapData& bitmap);

/// The bounds of the pixels of exactly that colour.
Rectangle boundsOf(const BitmapData& bitmap, std::uint32_t color);

/// Writes a PNG file, for a look at what a test has drawn.
void savePng(const BitmapData& picture, const std::string& path);

} // namespace dve::test
