/*
 * Picks the reader for an image file by its signature, and writes PNG files and compressed
 * textures. A texture is a header of six little-endian numbers of four bytes, the signature
 * counting as the first, followed by a zlib stream of R, G, B, A bytes. Its pixels stay
 * premultiplied, whereas those of a PNG are converted. The reader of textures checks the header,
 * the payload's length and its checksum before it asks for the picture's memory.
 */
#include "platform/display/ImageCodec.h"

#include "platform/display/ImageReading.h"

#include <bit>
#include <zlib.h>

namespace dve {

namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view textureSignature = "GTEX";
constexpr std::uint32_t textureVersion = 1;
// Six fields of four bytes: signature, version, width, height, payload size and checksum.
constexpr std::size_t textureHeaderSize = 24;

enum class ByteOrder { Little, Big };

// Throws when the number would run past the end of the file, which callers rely on as their length
// check. The most significant byte is taken first, so little-endian order reads backwards: 18 00
// 00 00 in hexadecimal gives 24.
std::uint32_t readNumber(ByteSpan file, std::size_t offset, std::size_t size, ByteOrder order)
{
    if (offset + size > file.size())
        throw FormatError("The image file is cut short.");
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < size; ++index)
        number = number << 8 | file[offset + (order == ByteOrder::Big ? index : size - 1 - index)];
    return number;
}

// Writes the low 32 bits, in four bytes: 258 becomes 0, 0, 1, 2 in big-endian order and 2, 1, 0, 0
// in little-endian.
void appendNumber(Bytes& file, std::size_t number, ByteOrder order)
{
    for (const int shift : {0, 8, 16, 24})
        file.push_back(static_cast<std::uint8_t>(number >> (order == ByteOrder::Big ? 24 - shift : shift)));
}

std::uint32_t checksum(ByteSpan bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

Bytes compressed(ByteSpan bytes)
{
    // The bound covers the worst case, so the stream fits; compress then sets the size to the
    // bytes really written.
    uLongf size = compressBound(bytes.size());
    Bytes stream(size);
    if (compress(stream.data(), &size, bytes.data(), bytes.size()) != Z_OK)
        throw Error("There is not enough memory to compress the image.");
    stream.resize(size);
    return stream;
}

/// No channel of a premultiplied pixel may exceed its alpha, or blending would overflow.
std::uint32_t limitToAlpha(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    // 0x80FF4020 becomes 0x80804020: red is cut to the alpha of 0x80, while green and blue are
    // already below it.
    const auto channel = [&](int shift) { return std::min(pixel >> shift & 0xFF, alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void appendRgba(Bytes& bytes, std::uint32_t pixel)
{
    // The rotation turns 0xAARRGGBB into 0xRRGGBBAA, so 0x80112233 is written as 11 22 33 80.
    appendNumber(bytes, std::rotl(pixel, 8), ByteOrder::Big);
}

void appendPngChunk(Bytes& file, std::string_view type, ByteSpan content)
{
    appendNumber(file, content.size(), ByteOrder::Big);
    // Taken after the length, because a chunk's checksum covers its type and content but not its
    // length.
    const std::size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), content.begin(), content.end());
    appendNumber(file, checksum(ByteSpan(file).subspan(start)), ByteOrder::Big);
}

} // namespace

/// Each format is read by its own library, chosen by the file's signature alone, whatever its name says.
Ref<BitmapData> decodeImage(ByteSpan file)
{
    const std::string_view text = asText(file);
    if (text.starts_with(pngSignature))
        return decodePng(file);
    // The start of a JPEG file, and the marker that must follow.
    if (text.starts_with("\xFF\xD8\xFF"))
        return decodeJpeg(file);
    if (text.starts_with("GIF87a") || text.starts_with("GIF89a"))
        return decodeGif(file);
    throw FormatError("The file is not a PNG, JPEG or GIF image.");
}

Ref<BitmapData> decodeCompressedTexture(ByteSpan file)
{
    const auto field = [&](std::size_t index) { return readNumber(file, 4 * index, 4, ByteOrder::Little); };
    if (!asText(file).starts_with(textureSignature))
        throw FormatError("The file is not a compressed texture.");
    if (field(1) != textureVersion)
        throw FormatError(fmt::format("Compressed textures of version {} are not supported.", field(1)));
    const std::uint32_t width = field(2);
    const std::uint32_t height = field(3);
    // Reading the last field proves that the whole header is there, so the subspan below starts
    // within the file or at its end.
    const std::uint32_t expectedChecksum = field(5);
    checkPictureSize(width, height);

    const ByteSpan payload = file.subspan(textureHeaderSize);
    // The length must match exactly, so bytes after the payload are refused too.
    if (payload.size() != field(4) || checksum(payload) != expectedChecksum)
        throw FormatError("The compressed texture is damaged.");
    // A larger picture would be memory asked for in vain.
    if (std::size_t{4} * width * height > payload.size() * deflateGreatestShrinking)
        throw FormatError("The compressed texture does not hold a picture of its size.");
    // By now the size is in proportion to the file: a payload of 100 bytes can ask for 103,200
    // bytes at most, or 25,800 pixels.
    Bytes rgba(std::size_t{4} * width * height);
    uLongf size = rgba.size();
    // Takes the room available in `size` and leaves the bytes written there, so a stream that is
    // too short shows as a smaller size and one too long as an error.
    if (uncompress(rgba.data(), &size, payload.data(), payload.size()) != Z_OK || size != rgba.size())
        throw FormatError("The compressed texture does not hold a picture of its size.");
    // The channels are premultiplied already, so they are only capped and not multiplied again.
    return bitmapOfRgba(static_cast<int>(width), static_cast<int>(height), rgba, limitToAlpha);
}

Bytes encodePng(const BitmapData& bitmap)
{
    Bytes header;
    appendNumber(header, bitmap.width(), ByteOrder::Big);
    appendNumber(header, bitmap.height(), ByteOrder::Big);
    // Eight bits to a channel, colour with alpha, and the only compression and filter methods, not
    // interlaced.
    header.insert(header.end(), {8, 6, 0, 0, 0});

    constexpr std::uint8_t unfilteredRow = 0;
    Bytes rows;
    rows.reserve(4 * bitmap.pixels().size() + bitmap.height());
    for (std::size_t index = 0; const std::uint32_t pixel : bitmap.pixels()) {
        // Every PNG row starts with its filter type: at a width of 3, the byte goes before pixels
        // 0, 3 and 6.
        if (index++ % bitmap.width() == 0)
            rows.push_back(unfilteredRow);
        // PNG stores colours that are not multiplied by alpha.
        appendRgba(rows, unpremultiply(pixel));
    }

    Bytes file = toBytes(pngSignature);
    appendPngChunk(file, "IHDR", header);
    appendPngChunk(file, "IDAT", compressed(rows));
    appendPngChunk(file, "IEND", {});
    return file;
}

Bytes encodeCompressedTexture(const BitmapData& bitmap)
{
    Bytes rgba;
    for (const std::uint32_t pixel : bitmap.pixels())
        appendRgba(rgba, pixel);
    const Bytes payload = compressed(rgba);

    Bytes file = toBytes(textureSignature);
    // The order must match the field numbers 1 to 5 in decodeCompressedTexture. The checksum is of
    // the compressed bytes, so damage is found before they are inflated.
    appendNumber(file, textureVersion, ByteOrder::Little);
    appendNumber(file, bitmap.width(), ByteOrder::Little);
    appendNumber(file, bitmap.height(), ByteOrder::Little);
    appendNumber(file, payload.size(), ByteOrder::Little);
    appendNumber(file, checksum(payload), ByteOrder::Little);
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

} // namespace dve
