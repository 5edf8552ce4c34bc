#include "platform/display/ImageReading.h"

#include <cstdio>
#include <cstring>
#include <png.h>
#include <zlib.h>

namespace dve {

namespace {

constexpr std::size_t signatureSize = 8;

/// A fuzzer's changed file would nearly always be refused for its checksums alone, and never reach libpng.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr bool checksumsCount = false;
#else
constexpr bool checksumsCount = true;
#endif

/// Every chunk must be whole and undamaged: libpng would pass over a damaged ancillary chunk.
void checkChunks(ByteSpan file)
{
    for (std::size_t at = signatureSize;;) {
        if (file.size() - at < 12)
            throw FormatError("The image file is cut short.");
        const std::size_t length = png_get_uint_32(&file[at]);
        if (file.size() - at - 12 < length)
            throw FormatError("The image file is cut short.");
        const ByteSpan typeAndContent = file.subspan(at + 4, 4 + length);
        if (checksumsCount && crc32_z(0, typeAndContent.data(), typeAndContent.size()) !=
                                  png_get_uint_32(&file[at + 8 + length]))
            throw FormatError("The PNG file is damaged.");
        if (asText(typeAndContent).starts_with("IEND"))
            return;
        at += 12 + length;
    }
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
        if (!checksumsCount) {
            png_set_crc_action(_png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
            png_set_option(_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        }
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
        _storedBits = png_get_bit_depth(_png, _info) * png_get_channels(_png, _info);
        png_set_expand(_png);
        png_set_scale_16(_png);
        png_set_gray_to_rgb(_png);
        png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(_png);
        png_read_update_info(_png, _info);
    }

    std::uint32_t width() const { return png_get_image_width(_png, _info); }
    std::uint32_t height() const { return png_get_image_height(_png, _info); }
    /// The bits of one pixel as the file stores them.
    int storedBits() const { return _storedBits; }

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
    int _storedBits = 0;
    std::array<char, 200> _message{};
};

} // namespace

Ref<BitmapData> decodePng(ByteSpan file)
{
    checkChunks(file);
    PngReading reading(file);
    reading.readHeader();
    // Every row starts with a byte that names its filter, interlaced or not, and deflate shrinks nothing
    // more than `deflateGreatestShrinking` times.
    const double storedSize =
        reading.height() + static_cast<double>(reading.width()) * reading.height() * reading.storedBits() / 8;
    checkPicture("PNG", reading.width(), reading.height(), file.size(),
                 storedSize / deflateGreatestShrinking);
    const auto width = static_cast<int>(reading.width());
    const auto height = static_cast<int>(reading.height());
    Bytes rgba = pictureMemory(std::size_t{4} * width * height);
    reading.readPixels(rgba.data());
    return bitmapOfRgba(width, height, rgba, premultiply);
}

} // namespace dve
