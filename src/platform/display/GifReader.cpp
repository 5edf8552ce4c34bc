#include "platform/display/ImageReading.h"

#include <cstring>
#include <gif_lib.h>

namespace dve {

namespace {

/// LZW gives at most one entry of its table, 4096 pixels long at most, for a code of 12 bits, and no more
/// for a narrower code, whose table is smaller.
constexpr double greatestPixelsPerByte = 4096.0 * 8 / 12;

/// A GIF file being read from memory, up to the end of its first picture, which is the one shown.
class GifReading {
public:
    explicit GifReading(ByteSpan file) : _file(file)
    {
        int error = D_GIF_SUCCEEDED;
        _gif = DGifOpen(this, onRead, &error);
        if (!_gif)
            fail(error);
    }
    GifReading(const GifReading&) = delete;
    ~GifReading() { DGifCloseFile(_gif, nullptr); }

    /// Walks to the first picture and reads its block, noting the transparent colour that a graphic control
    /// extension before it gives, and the colours that the picture uses.
    void readPictureBlock()
    {
        for (;;) {
            GifRecordType type = UNDEFINED_RECORD_TYPE;
            check(DGifGetRecordType(_gif, &type));
            if (type == IMAGE_DESC_RECORD_TYPE) {
                check(DGifGetImageDesc(_gif));
                _colors = _gif->Image.ColorMap ? _gif->Image.ColorMap : _gif->SColorMap;
                if (!_colors)
                    throw FormatError("The GIF file's picture has no colours.");
                return;
            }
            if (type == TERMINATE_RECORD_TYPE)
                throw FormatError("The GIF file holds no picture.");
            if (type == EXTENSION_RECORD_TYPE)
                readExtension();
        }
    }

    int width() const { return _gif->Image.Width; }
    int height() const { return _gif->Image.Height; }
    /// The bytes of the picture's coded data, in the sub-blocks that follow its block up to the empty one
    /// that ends them: all that holds its pixels. What follows them, a comment say, holds none however large.
    std::size_t pictureDataSize() const
    {
        std::size_t size = 0;
        for (std::size_t at = _read; at < _file.size() && _file[at] != 0; at += 1 + _file[at])
            size += std::min<std::size_t>(_file[at], _file.size() - at - 1);
        return size;
    }

    /// Reads the picture as rows of R, G, B, A bytes, each in its place however the file orders its rows.
    void readPixels(std::uint8_t* rgba)
    {
        const auto rowWidth = static_cast<std::size_t>(width());
        std::vector<GifPixelType> line(rowWidth);
        for (const int row : rowOrder()) {
            check(DGifGetLine(_gif, line.data(), width()));
            std::uint8_t* pixel = rgba + row * rowWidth * 4;
            for (const GifPixelType index : line) {
                if (index >= _colors->ColorCount)
                    throw FormatError("The GIF file's picture uses a colour that it does not hold.");
                const GifColorType& color = _colors->Colors[index];
                const bool clear = index == _transparentIndex;
                *pixel++ = color.Red;
                *pixel++ = color.Green;
                *pixel++ = color.Blue;
                *pixel++ = clear ? 0 : 0xFF;
            }
        }
    }

private:
    void readExtension()
    {
        int code = 0;
        GifByteType* block = nullptr;
        check(DGifGetExtension(_gif, &code, &block));
        // A graphic control block holds its flags, a delay of two bytes and the transparent colour.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] == 4)
            _transparentIndex = block[1] & 1 ? block[4] : -1;
        while (block)
            check(DGifGetExtensionNext(_gif, &block));
    }

    /// An interlaced picture gives every eighth row from the first, then from the fifth, then every fourth
    /// from the third and every second from the second.
    std::vector<int> rowOrder() const
    {
        std::vector<int> rows;
        rows.reserve(static_cast<std::size_t>(height()));
        if (!_gif->Image.Interlace) {
            for (int row = 0; row < height(); ++row)
                rows.push_back(row);
            return rows;
        }
        constexpr std::array<std::pair<int, int>, 4> passes{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
        for (const auto& [first, step] : passes)
            for (int row = first; row < height(); row += step)
                rows.push_back(row);
        return rows;
    }

    static int onRead(GifFileType* gif, GifByteType* data, int size)
    {
        auto* reading = static_cast<GifReading*>(gif->UserData);
        const std::size_t count =
            std::min(static_cast<std::size_t>(std::max(size, 0)), reading->_file.size() - reading->_read);
        std::memcpy(data, reading->_file.data() + reading->_read, count);
        reading->_read += count;
        return static_cast<int>(count);
    }

    void check(int result) const
    {
        if (result == GIF_ERROR)
            fail(_gif->Error);
    }

    [[noreturn]] static void fail(int error)
    {
        // giflib says so of damaged data as well.
        if (error == D_GIF_ERR_READ_FAILED)
            throw FormatError("The GIF file is cut short or damaged.");
        const char* message = GifErrorString(error);
        throw FormatError(fmt::format("The image cannot be read: {}", message ? message : "unknown error"));
    }

    ByteSpan _file;
    std::size_t _read = 0;
    GifFileType* _gif = nullptr;
    const ColorMapObject* _colors = nullptr;
    int _transparentIndex = -1;
};

} // namespace

Ref<BitmapData> decodeGif(ByteSpan file)
{
    GifReading reading(file);
    reading.readPictureBlock();
    const int width = reading.width();
    const int height = reading.height();
    checkPicture("GIF", width, height, reading.pictureDataSize(), width * (height / greatestPixelsPerByte));
    Bytes rgba = pictureMemory(std::size_t{4} * width * height);
    reading.readPixels(rgba.data());
    return bitmapOfRgba(width, height, rgba, premultiply);
}

} // namespace dve
