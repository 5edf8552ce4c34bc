#pragma once

#include "foundation/Bytes.h"
#include "platform/display/BitmapData.h"

// Between the bytes of image files and bitmaps. A decoded picture without a single see-through pixel is not
// `transparent()`.

namespace dve {

/// Reads a PNG, JPEG or GIF file; a `FormatError` for anything else, and for a damaged or oversized one.
Ref<BitmapData> decodeImage(ByteSpan file);
/// Reads a ".gtex" file (docs/formats/gtex.md); a `FormatError` if any of its checks fails.
Ref<BitmapData> decodeCompressedTexture(ByteSpan file);

Bytes encodePng(const BitmapData& bitmap);
Bytes encodeCompressedTexture(const BitmapData& bitmap);

} // namespace dve
