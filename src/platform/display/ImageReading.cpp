/*
 * Holds the size checks that come before a picture's memory is requested, and the last step that
 * turns decoded bytes into a bitmap.
 */
#include "platform/display/ImageReading.h"

namespace dve {

void checkPictureSize(double width, double height)
{
    if (!BitmapData::isValidSize(width, height))
        throw FormatError(fmt::format("An image cannot be {} by {} pixels.", width, height));
}

void checkPicture(std::string_view format, double width, double height, std::size_t dataSize,
                  double leastSize)
{
    checkPictureSize(width, height);
    // A least size of 0 turns this check off.
    if (static_cast<double>(dataSize) < leastSize)
        throw FormatError(fmt::format("The {} file holds too little data for a picture of {} by {} pixels.",
                                      format, width, height));
}

Bytes pictureMemory(std::size_t size)
{
    if (pictureMemoryWatch)
        pictureMemoryWatch(size);
    return Bytes(size);
}

Ref<BitmapData> bitmapOfRgba(int width, int height, ByteSpan rgba, std::uint32_t (*convert)(std::uint32_t))
{
    bool transparent = false;
    // The bitmap is told on creation whether it is transparent, so the alphas are searched first,
    // up to the first that is not opaque.
    for (std::size_t alpha = 3; alpha < rgba.size() && !transparent; alpha += 4)
        transparent = rgba[alpha] != 0xFF;

    auto bitmap = makeRef<BitmapData>(width, height, transparent);
    const std::uint8_t* next = rgba.data();
    // The bitmap's pixels set the pace, so `rgba` must hold four bytes for each of them.
    for (std::uint32_t& pixel : bitmap->pixelsForWriting()) {
        pixel = std::uint32_t{next[3]} << 24 | next[0] << 16 | next[1] << 8 | next[2];
        if (next[3] != 0xFF)
            pixel = convert(pixel);
        next += 4;
    }
    return bitmap;
}

} // namespace dve
