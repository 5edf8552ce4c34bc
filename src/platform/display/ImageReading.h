#pragma once

#include "foundation/Bytes.h"
#include "platform/display/BitmapData.h"

#include <functional>

// What the readers of PNG, GIF and JPEG files share. Each reader checks the size that its library has just
// read from the file, and refuses a file that holds too little data for a picture of that size, before the
// picture's memory is asked for.

namespace dve {

/// Deflate shrinks nothing more than that many times.
constexpr std::size_t deflateGreatestShrinking = 1032;

void checkPictureSize(double width, double height);
/// Refuses a picture of a size that no bitmap may have, and then one of `width` by `height` from a file of
/// `dataSize` bytes that may hold its coded pixels where the format's coding needs at least `leastSize` bytes
/// for it.
void checkPicture(std::string_view format, double width, double height, std::size_t dataSize,
                  double leastSize);

/// Memory for the pixels of a picture being read.
Bytes pictureMemory(std::size_t size);

/// Told the size of every block of picture memory before the heap is asked for it; it may throw to refuse it.
/// Tests watch the readers through it.
inline std::function<void(std::size_t)> pictureMemoryWatch;

/// Makes a bitmap of rows of R, G, B, A bytes, passing each pixel that is not opaque through `convert`.
Ref<BitmapData> bitmapOfRgba(int width, int height, ByteSpan rgba, std::uint32_t (*convert)(std::uint32_t));

Ref<BitmapData> decodePng(ByteSpan file);
Ref<BitmapData> decodeGif(ByteSpan file);
Ref<BitmapData> decodeJpeg(ByteSpan file);

} // namespace dve
