/*
 * Keeps a bitmap's pixels as premultiplied words and fills, copies, transforms and paints them.
 * Colours from callers pass through storedForm on their way in, and getPixel32 turns them back
 * with unpremultiply. Clones share one buffer, so drawing asks pixelsForWriting for the memory,
 * which first detaches a shared buffer and raises the revision. Code that writes pixels directly
 * has to keep them premultiplied, and their alpha at 0xFF in a bitmap that is not transparent.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/Bitmap.h"
#include "platform/display/raster/TreePainter.h"

#include <algorithm>
#include <cstring>

namespace dve {

namespace {

// Serves as a mask and as a limit: a colour is at least this large exactly when its alpha is 0xFF.
constexpr std::uint32_t opaque = 0xFF000000;

std::uint32_t scaleChannels(std::uint32_t color, std::uint32_t numerator, std::uint32_t denominator)
{
    const auto channel = [&](int shift) {
        // Adding half the denominator rounds to nearest. The cap matters for a channel larger than
        // its alpha: 129 at alpha 128 would come to 257.
        return std::min(((color >> shift & 0xFF) * numerator + denominator / 2) / denominator, 0xFFU)
               << shift;
    };
    return (color & opaque) | channel(16) | channel(8) | channel(0);
}

/// All four channels times factor / 255, two at a time.
std::uint32_t fade(std::uint32_t pixel, std::uint32_t factor)
{
    // Each channel gets 16 bits of room. The largest product, 255 × 255 + 128 = 65153, still fits,
    // so nothing carries into the neighbour. Adding the product's own high byte makes the shift by
    // 8 a rounded division by 255: 255 × 128 gives 128.
    const auto pair = [factor](std::uint32_t channels) {
        const std::uint32_t product = (channels & 0x00FF00FF) * factor + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

void copyRow(std::span<const std::uint32_t> from, std::uint32_t* to, const std::uint32_t* mask, bool blend)
{
    if (!mask && !blend) {
        std::ranges::copy(from, to);
        return;
    }
    for (std::size_t x = 0; x < from.size(); ++x) {
        const std::uint32_t pixel = mask ? fade(from[x], mask[x] >> 24) : from[x];
        // Source over target. Half-transparent red 0x80800000 on white fades the white to
        // 0x7F7F7F7F, and the sum is 0xFFFF7F7F. No channel overflows as long as none exceeds its
        // pixel's alpha.
        to[x] = blend ? pixel + fade(to[x], 0xFF - (pixel >> 24)) : pixel;
    }
}

} // namespace

std::uint32_t premultiply(std::uint32_t color)
{
    return color >= opaque ? color : scaleChannels(color, color >> 24, 0xFF);
}

std::uint32_t unpremultiply(std::uint32_t pixel)
{
    // Alpha 0 holds no colour to recover and would divide by zero.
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
    : _transparent(transparent)
{
    // Relies on _transparent being set already, since storedForm reads it.
    reset(width, height, fillColor);
}

void BitmapData::reset(int width, int height, std::uint32_t fillColor)
{
    if (!isValidSize(width, height))
        throw RangeError(fmt::format("A bitmap cannot be {} by {} pixels.", width, height));
    if (_pixels.use_count() > 1)
        dispose();
    _pixels->assign(static_cast<std::size_t>(width) * height, storedForm(fillColor));
    _width = width;
    _height = height;
    ++_revision;
}

// The span points into the current buffer, so it must not be kept across a reset, a dispose or a
// later call that detaches a shared buffer. The revision grows even if the caller then writes
// nothing.
std::span<std::uint32_t> BitmapData::pixelsForWriting()
{
    if (_pixels.use_count() > 1)
        _pixels = std::make_shared<std::vector<std::uint32_t>>(*_pixels);
    ++_revision;
    return *_pixels;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    const bool inside = x >= 0 && x < _width && y >= 0 && y < _height;
    // Premultiplying loses precision at low alpha: 0x01800000 is stored as 0x01010000 and read
    // back as 0x01FF0000.
    return inside ? unpremultiply(pixels()[y * _width + x]) : 0;
}

void BitmapData::setPixel32(int x, int y, std::uint32_t color)
{
    if (x >= 0 && x < _width && y >= 0 && y < _height)
        pixelsForWriting()[y * _width + x] = storedForm(color);
}

bool BitmapData::hitTest(Point point, std::uint32_t alphaThreshold) const
{
    // The bounds are tested first because getPixel32 answers 0 outside, which a threshold of 0
    // would accept.
    return rect().contains(point) && getPixel32(toInt32(point.x), toInt32(point.y)) >> 24 >= alphaThreshold;
}

Ref<BitmapData> BitmapData::clone() const
{
    // The 1 by 1 size only satisfies the constructor, which would throw for the size 0 of a
    // disposed bitmap.
    const auto copy = makeRef<BitmapData>(1, 1, _transparent);
    copy->_width = _width;
    copy->_height = _height;
    copy->_pixels = _pixels;
    return copy;
}

void BitmapData::noticeOpacity()
{
    // This goes one way only. Afterwards storedForm forces full alpha, so filling with 0 gives
    // opaque black instead of clearing.
    _transparent =
        _transparent && std::ranges::any_of(pixels(), [](std::uint32_t pixel) { return pixel < opaque; });
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t color)
{
    const Rectangle filled = rect().intersection(nearestPixels(area));
    // Any colour with alpha 0 becomes 0 here if the bitmap is transparent, and so takes the quick
    // path below.
    const std::uint32_t pixel = storedForm(color);
    for (int y = toInt32(filled.top()); y < filled.bottom(); ++y) {
        std::uint32_t* row = &pixelsForWriting()[y * _width + toInt32(filled.x)];
        // Clearing is by far the most common fill, and bytes are set much faster than words.
        if (pixel == 0)
            std::memset(row, 0, toInt32(filled.width) * sizeof pixel);
        else
            std::fill_n(row, toInt32(filled.width), pixel);
    }
}

void BitmapData::colorTransform(const ColorTransform& colors)
{
    for (std::uint32_t& pixel : pixelsForWriting())
        if (pixel != 0)
            pixel = storedForm(colors.apply(unpremultiply(pixel)));
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destination,
                            const CopyOptions& options)
{
    // Rows written early could be read again as source. The clone holds on to the old buffer, and
    // the first write gives this bitmap its own.
    if (&source == this)
        return copyPixels(*clone(), sourceRect, destination, options);

    const Rectangle wanted = nearestPixels(sourceRect);
    const Point corner{roundHalfUp(destination.x), roundHalfUp(destination.y)};
    const Point shift = corner - wanted.topLeft();
    // The area is in target coordinates. Copying (10, 10, 20, 20) to (5, -4) between bitmaps of
    // 100 by 100 shifts by (-5, -14) and leaves (5, 0, 20, 16); its first row reads source row 14
    // and mask row 4.
    Rectangle area = rect().intersection(source.rect().intersection(wanted).translated(shift));
    const BitmapData* mask = options.alphaMask;
    if (mask)
        area = area.intersection(mask->rect().translated(corner));

    // An opaque source without a mask would blend to itself, so it is copied outright. Blending
    // onto an opaque target keeps its alpha at 0xFF.
    const bool blend = (options.mergeAlpha || !_transparent) && (source._transparent || mask);
    const auto indexIn = [](const BitmapData& bitmap, Point pixel) {
        return toInt32(pixel.y) * bitmap._width + toInt32(pixel.x);
    };
    for (Point start = area.topLeft(); start.y < area.bottom(); ++start.y)
        copyRow(source.pixels().subspan(indexIn(source, start - shift), toInt32(area.width)),
                &pixelsForWriting()[indexIn(*this, start)],
                mask ? &mask->pixels()[indexIn(*mask, start - corner)] : nullptr, blend);
}

void BitmapData::draw(const DisplayObject& source, const DrawOptions& options)
{
    const Rectangle clip = options.clip ? rect().intersection(nearestPixels(*options.clip)) : rect();
    if (clip.isEmpty())
        return;
    TreePainter::paint(source, {*this, clip, options.matrix}, options.colorTransform, options.blendMode);
    // Some blend modes take alpha away.
    if (!_transparent && options.blendMode != normalBlendMode)
        for (std::uint32_t& pixel : pixelsForWriting())
            pixel |= opaque;
}

void BitmapData::draw(const BitmapData& source, const DrawOptions& options)
{
    // The holder only reads the pixels.
    const Ref<BitmapData> shown = &source == this ? clone() : Ref(const_cast<BitmapData*>(&source));
    draw(*makeRef<Bitmap>(shown, PixelSnapping::Never, options.smoothing), options);
}

std::uint32_t BitmapData::storedForm(std::uint32_t color) const
{
    // 0x80FF0000 is stored as 0x80800000 in a transparent bitmap and as 0xFFFF0000 in an opaque
    // one.
    return premultiply(_transparent ? color : color | opaque);
}

void BitmapData::dispose()
{
    // The display list disposes its picture in every frame that shows nothing, and that costs nothing.
    if (_pixels->empty())
        return;
    _width = _height = 0;
    // A new vector instead of clearing the old one, which a clone may still show.
    _pixels = std::make_shared<std::vector<std::uint32_t>>();
    ++_revision;
}

} // namespace dve
