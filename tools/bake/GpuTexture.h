#pragma once

#include "Image.h"

namespace bake {

/// The bytes of a ".gtex" file: "GTEX"; then version, width, height, the payload's length and its CRC-32 as
/// little-endian 32-bit words; then the payload, one zlib stream of premultiplied RGBA rows.
std::string encodeGpuTexture(const Image& image);

} // namespace bake
