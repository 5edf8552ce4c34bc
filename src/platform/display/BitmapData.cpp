#include "platform/display/BitmapData.h"

#include <algorithm>

namespace dve {

namespace {

constexpr std::uint32_t opaque = 0xFF000000;

std::uint32_t scaleChannels(std::uint32_t color, std::uint32_t numerator, std::uint32_t denominator)
{
    const auto channel = [&](int shift) {
        return std::min(((color >> shift & 0xFF) * numerator + denominator / 2) / denominator, 0xFFU)
               << shift;
    };
    return (color & opaque) | channel(16) | channel(8) | channel(0);
}

} // namespace

std::uint32_t premultiply(std::uint32_t color)
{
    return color >= opaque ? color : scaleChannels(color, color >> 24, 0xFF);
}

std::uint32_t unpremultiply(std::uint32_t pixel)
{
    return pixel >> 24 == 0 ? 0 : scaleChannels(pixel, 0xFF, pixel >> 24);
}

void BitmapData::describe(ClassBuilder<BitmapData>& type)
{
    type.named("BitmapData")
        .property("width", &BitmapData::width)
        .property("height", &BitmapData::height)
        .property("rect", &BitmapData::rect);
}

bool BitmapData::isValidSize(double width, double height)
{
    return width >= 1 && width <= maxSide && height >= 1 && height <= maxSide;
}

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : _width(width), _height(height), _transparent(transparent)
{
    if (!isValidSize(width, height))
        throw RangeError(fmt::format("A bitmap cannot be {} by {} pixels.", width, height));
    _pixels.assign(static_cast<std::size_t>(width) * height,
                   premultiply(transparent ? fillColor : fillColor | opaque));
}

std::span<std::uint32_t> BitmapData::pixelsForWriting()
{
    ++_revision;
    return _pixels;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    const bool inside = x >= 0 && x < _width && y >= 0 && y < _height;
    return inside ? unpremultiply(_pixels[y * _width + x]) : 0;
}

void BitmapData::dispose()
{
    _width = _height = 0;
    _pixels = std::vector<std::uint32_t>();
    ++_revision;
}

} // namespace dve
