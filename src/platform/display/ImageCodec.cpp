#include "platform/display/ImageCodec.h"

#include <SDL_image.h>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstring>
#include <png.h>
#include <zlib.h>

namespace dve {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view textureSignature = "GTEX";
constexpr std::uint32_t textureVersion = 1;
constexpr std::size_t textureHeaderSize = 24;

enum class ByteOrder { Little, Big };

std::uint32_t readNumber(ByteSpan file, std::size_t offset, std::size_t size, ByteOrder order)
{
    if (offset + size > file.size())
        throw FormatError("The image file is cut short.");
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < size; ++index)
        number = number << 8 | file[offset + (order == ByteOrder::Big ? index : size - 1 - index)];
    return number;
}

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
    uLongf size = compressBound(bytes.size());
    Bytes stream(size);
    if (compress(stream.data(), &size, bytes.data(), bytes.size()) != Z_OK)
        throw Error("There is not enough memory to compress the image.");
    stream.resize(size);
    return stream;
}

void checkSize(double width, double height)
{
    if (!BitmapData::isValidSize(width, height))
        throw FormatError(fmt::format("An image cannot be {} by {} pixels.", width, height));
}

/// Every chunk must be whole and undamaged: the decoder would pass over a damaged ancillary chunk.
void checkPngChunks(ByteSpan file)
{
    for (std::size_t at = pngSignature.size();;) {
        const std::size_t length = readNumber(file, at, 4, ByteOrder::Big);
        const std::uint32_t expected = readNumber(file, at + 8 + length, 4, ByteOrder::Big);
        const ByteSpan typeAndContent = file.subspan(at + 4, 4 + length);
        if (checksum(typeAndContent) != expected)
            throw FormatError("The PNG file is damaged.");
        if (asText(typeAndContent).starts_with("IEND"))
            return;
        at += 12 + length;
    }
}

/// The size of the first frame, which is the one the decoder allocates for.
void checkJpegSize(ByteSpan file)
{
    for (std::size_t at = 2;;) {
        const std::uint32_t marker = readNumber(file, at, 2, ByteOrder::Big);
        if (marker >> 8 != 0xFF)
            throw FormatError("The JPEG file is damaged.");
        if (marker >> 4 == 0xFFC && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC)
            return checkSize(readNumber(file, at + 7, 2, ByteOrder::Big),
                             readNumber(file, at + 5, 2, ByteOrder::Big));
        // A fill byte, and the markers that stand alone (restarts, start and end, the temporary one), have no
        // length: one read there would skip to wherever its next two bytes point.
        const bool standsAlone = marker == 0xFF01 || (marker >= 0xFFD0 && marker <= 0xFFD9);
        at += marker == 0xFFFF ? 1 : standsAlone ? 2 : 2 + readNumber(file, at + 2, 2, ByteOrder::Big);
    }
}

/// The decoder reads the first picture, at the size its own block gives, whatever the screen's size; the
/// way there is walked here as the decoder walks it.
void checkGifSize(ByteSpan file)
{
    checkSize(readNumber(file, 6, 2, ByteOrder::Little), readNumber(file, 8, 2, ByteOrder::Little));
    const auto byteAt = [&](std::size_t offset) { return readNumber(file, offset, 1, ByteOrder::Little); };
    const auto colorTableSize = [](std::uint32_t flags) { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
    const auto skipDataBlock = [&](std::size_t at) { return at + 1 + byteAt(at); };

    for (std::size_t at = 13 + colorTableSize(byteAt(10));;) {
        switch (byteAt(at++)) {
        case ',':
            return checkSize(readNumber(file, at + 4, 2, ByteOrder::Little),
                             readNumber(file, at + 6, 2, ByteOrder::Little));
        case ';':
            return;
        case '!': {
            // An extension's label, then blocks of data up to an empty one. The decoder takes the first
            // block of a graphic control extension as its content even when that block is empty.
            const bool graphicControl = byteAt(at++) == 0xF9;
            if (graphicControl)
                at = skipDataBlock(at);
            while (byteAt(at) != 0)
                at = skipDataBlock(at);
            ++at;
            break;
        }
        default:
            // The decoder passes over any other byte.
            break;
        }
    }
}

/// The decoder's name for the format. The decoder would allocate whatever a header asks for, so the size is
/// checked here first.
const char* checkedFormat(ByteSpan file)
{
    const std::string_view text = asText(file);
    if (text.starts_with(pngSignature)) {
        checkSize(readNumber(file, 16, 4, ByteOrder::Big), readNumber(file, 20, 4, ByteOrder::Big));
        checkPngChunks(file);
        return "PNG";
    }
    if (text.starts_with("\xFF\xD8")) {
        checkJpegSize(file);
        return "JPG";
    }
    if (text.starts_with("GIF8")) {
        checkGifSize(file);
        return "GIF";
    }
    throw FormatError("The file is not a PNG, JPEG or GIF image.");
}

/// Makes a bitmap of rows of R, G, B, A bytes, passing each pixel through `convert`.
Ref<BitmapData> bitmapOfRgba(int width, int height, ByteSpan rgba, std::uint32_t (*convert)(std::uint32_t))
{
    bool transparent = false;
    for (std::size_t alpha = 3; alpha < rgba.size() && !transparent; alpha += 4)
        transparent = rgba[alpha] != 0xFF;

    auto bitmap = makeRef<BitmapData>(width, height, transparent);
    const std::uint8_t* next = rgba.data();
    for (std::uint32_t& pixel : bitmap->pixelsForWriting()) {
        pixel = std::uint32_t{next[3]} << 24 | next[0] << 16 | next[1] << 8 | next[2];
        if (next[3] != 0xFF)
            pixel = convert(pixel);
        next += 4;
    }
    return bitmap;
}

/// No channel of a premultiplied pixel may exceed its alpha, or blending would overflow.
std::uint32_t limitToAlpha(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) { return std::min(pixel >> shift & 0xFF, alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void appendRgba(Bytes& bytes, std::uint32_t pixel)
{
    appendNumber(bytes, std::rotl(pixel, 8), ByteOrder::Big);
}

void appendPngChunk(Bytes& file, std::string_view type, ByteSpan content)
{
    appendNumber(file, content.size(), ByteOrder::Big);
    const std::size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), content.begin(), content.end());
    appendNumber(file, checksum(ByteSpan(file).subspan(start)), ByteOrder::Big);
}

/// A PNG file being read from memory. libpng reports an error by jumping back to where reading began, so the
/// steps that may fail hold nothing that would need destroying.
class PngReading {
public:
    explicit PngReading(ByteSpan file)
        : _file(file), _png(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning))
    {
        if (_png)
            _info = png_create_info_struct(_png);
        if (!_info) {
            png_destroy_read_struct(&_png, nullptr, nullptr);
            throw Error("There is not enough memory to read the image.");
        }
        png_set_read_fn(_png, this, onRead);
    }
    PngReading(const PngReading&) = delete;
    ~PngReading() { png_destroy_read_struct(&_png, &_info, nullptr); }

    /// Reads the header, and sets the reading up to give eight-bit RGBA whatever the file holds: palettes,
    /// small greys and transparent colours expanded, sixteen bits rounded to eight, grey made colour, alpha
    /// added where there is none.
    void readHeader()
    {
        if (setjmp(png_jmpbuf(_png)))
            fail();
        png_read_info(_png, _info);
        png_set_expand(_png);
        png_set_scale_16(_png);
        png_set_gray_to_rgb(_png);
        png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(_png);
        png_read_update_info(_png, _info);
    }

    std::uint32_t width() const { return png_get_image_width(_png, _info); }
    std::uint32_t height() const { return png_get_image_height(_png, _info); }

    void readPixels(std::uint8_t* rgba)
    {
        if (png_get_rowbytes(_png, _info) != std::size_t{4} * width())
            throw FormatError("The PNG file holds pixels of an unknown kind.");
        std::vector<png_bytep> rows(height());
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row] = rgba + row * 4 * width();
        png_bytepp rowPointers = rows.data();
        if (setjmp(png_jmpbuf(_png)))
            fail();
        png_read_image(_png, rowPointers);
        png_read_end(_png, nullptr);
    }

private:
    static void onError(png_structp png, png_const_charp message)
    {
        auto* reading = static_cast<PngReading*>(png_get_error_ptr(png));
        std::snprintf(reading->_message.data(), reading->_message.size(), "%s", message);
        png_longjmp(png, 1);
    }
    static void onWarning(png_structp, png_const_charp) {}

    static void onRead(png_structp png, png_bytep data, png_size_t size)
    {
        auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
        if (size > reading->_file.size() - reading->_read)
            png_error(png, "The file is cut short.");
        std::memcpy(data, reading->_file.data() + reading->_read, size);
        reading->_read += size;
    }

    [[noreturn]] void fail() const
    {
        throw FormatError(fmt::format("The image cannot be read: {}", _message.data()));
    }

    ByteSpan _file;
    std::size_t _read = 0;
    png_structp _png;
    png_infop _info = nullptr;
    std::array<char, 200> _message{};
};

Ref<BitmapData> decodePng(ByteSpan file)
{
    PngReading reading(file);
    reading.readHeader();
    checkSize(reading.width(), reading.height());
    Bytes rgba(std::size_t{4} * reading.width() * reading.height());
    reading.readPixels(rgba.data());
    return bitmapOfRgba(static_cast<int>(reading.width()), static_cast<int>(reading.height()), rgba,
                        premultiply);
}

/// JPEG and GIF files.
Ref<BitmapData> decodeThroughSdl(ByteSpan file, const char* format)
{
    // Files are decoded side by side, and the library would set itself up without a lock.
    [[maybe_unused]] static const int readyFormats = IMG_Init(IMG_INIT_JPG);

    const int size = static_cast<int>(std::min<std::size_t>(file.size(), INT_MAX));
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), size), 1, format),
                          SDL_FreeSurface);
    if (!decoded)
        throw FormatError(fmt::format("The image cannot be read: {}", IMG_GetError()));
    checkSize(decoded->w, decoded->h);

    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        throw FormatError(fmt::format("The image cannot be converted: {}", SDL_GetError()));
    const ByteSpan bytes(static_cast<const std::uint8_t*>(rgba->pixels), std::size_t{4} * rgba->w * rgba->h);
    return bitmapOfRgba(rgba->w, rgba->h, bytes, premultiply);
}

} // namespace

Ref<BitmapData> decodeImage(ByteSpan file)
{
    const char* format = checkedFormat(file);
    return format == std::string_view("PNG") ? decodePng(file) : decodeThroughSdl(file, format);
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
    const std::uint32_t expectedChecksum = field(5);
    checkSize(width, height);

    const ByteSpan payload = file.subspan(textureHeaderSize);
    if (payload.size() != field(4) || checksum(payload) != expectedChecksum)
        throw FormatError("The compressed texture is damaged.");
    // Deflate shrinks nothing more than that, so a larger picture would be memory asked for in vain.
    constexpr std::size_t greatestShrinking = 1032;
    if (std::size_t{4} * width * height > payload.size() * greatestShrinking)
        throw FormatError("The compressed texture does not hold a picture of its size.");
    Bytes rgba(std::size_t{4} * width * height);
    uLongf size = rgba.size();
    if (uncompress(rgba.data(), &size, payload.data(), payload.size()) != Z_OK || size != rgba.size())
        throw FormatError("The compressed texture does not hold a picture of its size.");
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
        if (index++ % bitmap.width() == 0)
            rows.push_back(unfilteredRow);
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
    appendNumber(file, textureVersion, ByteOrder::Little);
    appendNumber(file, bitmap.width(), ByteOrder::Little);
    appendNumber(file, bitmap.height(), ByteOrder::Little);
    appendNumber(file, payload.size(), ByteOrder::Little);
    appendNumber(file, checksum(payload), ByteOrder::Little);
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

} // namespace dve
