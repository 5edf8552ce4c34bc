#pragma once

#include "foundation/reflection/Reflection.h"
#include "platform/display/DrawOptions.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dve {

class BitmapData;
class DisplayObject;

struct CopyOptions {
    /// Blend over the target's pixels instead of replacing them. A target without alpha always blends.
    bool mergeAlpha = false;
    /// Its alpha multiplies the source's; its top left corner lies on that of the copied rectangle.
    const BitmapData* alphaMask = nullptr;
};

/// A buffer of pixels, rows from the top, each pixel 0xAARRGGBB with premultiplied alpha.
///
/// What falls outside a bitmap is cut off. The display reads bitmaps only between frames, so drawing needs no
/// lock.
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

    std::span<const std::uint32_t> pixels() const { return *_pixels; }
    /// Counts as a change.
    std::span<std::uint32_t> pixelsForWriting();
    /// Grows with every change, so that a copy on the GPU can tell that it is stale.
    std::uint64_t revision() const { return _revision; }

    /// The colour, not premultiplied; 0 outside the bitmap.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t color);
    /// Whether the pixel under the point exists and has at least that alpha.
    bool hitTest(Point point, std::uint32_t alphaThreshold = 1) const;

    /// Shares the memory until one of the two is changed. A disposed bitmap gives a disposed one.
    Ref<BitmapData> clone() const;
    /// Stops being `transparent` if not a single pixel is see-through, which makes it cheaper to draw.
    void noticeOpacity();
    /// Replaces the pixels; `color` is not premultiplied.
    void fillRect(const Rectangle& area, std::uint32_t color);
    /// Transforms every pixel that is not fully transparent.
    void colorTransform(const ColorTransform& colors);
    /// Copies unscaled, to the nearest whole pixel.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destination,
                    const CopyOptions& options = {});
    void draw(const DisplayObject& source, const DrawOptions& options = {});
    void draw(const BitmapData& source, const DrawOptions& options = {});

    /// Gives the bitmap another size and fills it; a size that is not valid is a `RangeError`.
    void reset(int width, int height, std::uint32_t fillColor = 0);
    /// Frees the pixels at once, leaving a bitmap of size 0.
    void dispose();

private:
    std::uint32_t storedForm(std::uint32_t color) const;

    int _width = 0;
    int _height = 0;
    bool _transparent;
    std::shared_ptr<std::vector<std::uint32_t>> _pixels = std::make_shared<std::vector<std::uint32_t>>();
    std::uint64_t _revision = 0;
};

/// Between 0xAARRGGBB as people write it and as a bitmap stores it.
std::uint32_t premultiply(std::uint32_t color);
std::uint32_t unpremultiply(std::uint32_t pixel);

} // namespace dve
