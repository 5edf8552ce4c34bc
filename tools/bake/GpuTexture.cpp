/*
 * Packs an image's pixels into a compressed, checksummed texture held in a string. The payload is
 * made first, because the header carries the length and CRC of the compressed bytes, not of the
 * pixels.
 */
#include "GpuTexture.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace bake {
namespace {

constexpr std::uint32_t formatVersion = 1;

const Bytef* bytesOf(const std::string& text)
{
    return reinterpret_cast<const Bytef*>(text.data());
}

std::string compressed(const std::string& plain)
{
    // The bound covers the worst case for this input, so one call has room enough; it then
    // overwrites length with the real size.
    uLongf length = compressBound(plain.size());
    std::string packed(length, '\0');
    auto* target = reinterpret_cast<Bytef*>(packed.data());
    if (compress2(target, &length, bytesOf(plain), plain.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("cannot compress the texture");
    }
    packed.resize(length);
    return packed;
}

std::string littleEndian(std::uint32_t word)
{
    std::string bytes;
    // Lowest byte first, whatever the machine's own order: 0x0102 becomes 02 01 00 00.
    for (const int shift : {0, 8, 16, 24}) {
        bytes += static_cast<char>(word >> shift);
    }
    return bytes;
}

} // namespace

std::string encodeGpuTexture(const Image& image)
{
    const std::string payload = compressed(image.premultipliedRgba());
    return "GTEX" + littleEndian(formatVersion) + littleEndian(image.size().width) +
           littleEndian(image.size().height) + littleEndian(payload.size()) +
           littleEndian(crc32(0, bytesOf(payload), payload.size())) + payload;
}

} // namespace bake
