#include "platform/display/ImageReading.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs the standard library's types declared before it.
#include <jpeglib.h>
// The names of libjpeg's messages, which need jpeglib.h.
#include <jerror.h>

namespace dve {

namespace {

/// libjpeg's own progressive coding writes 6 scans for grey, 10 for colour and 18 for four inks. Each scan
/// passes over every block of its components however few bytes it holds, so a file of thousands of tiny scans
/// would keep the reader busy for a minute. 32 leave room beyond any encoder's progression.
constexpr int greatestScans = 32;

/// How often the scans together may pass over the picture's blocks. A scan of all the components passes over
/// each block once, and one of a single component over that component's share: encoders' progressions pass 6
/// times at most (grey, RGB and four inks), 4.7 to 5.3 times for colour. Far fewer scans than the limit above
/// can pass as often as that many could, if each one takes all the components; this holds the dearest picture
/// of the largest size to about the time of a real progressive one.
constexpr double greatestPasses = 12;

/// A picture whose blocks would take less than this many bytes at a bit each is read however little its scans
/// hold: 8192 blocks, a picture of 724 by 724 grey pixels. Arithmetic coding may give a small picture of one
/// colour fewer bytes of scans than that bit, and the tables beside the scans of a plain file, a few hundred
/// bytes, used to count towards its size.
constexpr double leastSizeAllowed = 1024;

constexpr std::uint8_t markerStart = 0xFF;
constexpr std::uint8_t stuffedZero = 0x00;
constexpr std::uint8_t startOfScan = 0xDA;

/// A restart marker stands within a scan's data.
bool isRestart(std::uint8_t marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

/// Markers without a length: the restart markers and TEM.
bool standsAlone(std::uint8_t marker)
{
    return isRestart(marker) || marker == 0x01;
}

/// The markers that libjpeg takes for the start of a frame, of a kind it reads or not. Among C0 to CF, C4 and
/// CC mark tables.
bool startsAFrame(std::uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xCC;
}

/// The segments that libjpeg reads or passes over beside the frame and its scans: tables of every kind, the
/// restart interval, the number of lines, application data and comments. It refuses a marker it does not
/// know.
bool liesBeside(std::uint8_t marker)
{
    const bool tables = marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDD;
    return tables || marker == 0xDC || (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
}

/// Whether a scan's header names one to four of the frame's components, in a segment of the length that so
/// many take: libjpeg refuses any other.
bool scansTheFrame(ByteSpan header, const Bytes& frameComponents)
{
    const std::size_t count = header.empty() ? 0 : header[0];
    if (count < 1 || count > 4 || header.size() != 2 * count + 4)
        return false;
    for (std::size_t index = 0; index < count; ++index)
        if (std::ranges::find(frameComponents, header[1 + 2 * index]) == frameComponents.end())
            return false;
    return true;
}

/// The names of a frame's components. Its header holds the precision, the height, the width and the number
/// of components, and then three bytes for each, the first of which names it.
Bytes componentsOfFrame(ByteSpan header)
{
    Bytes names;
    for (std::size_t name = 6; name < header.size(); name += 3)
        names.push_back(header[name]);
    return names;
}

/// The bytes of coded data in the scans of the file's picture, a stuffed byte counted once: all that holds
/// its blocks. A scan's data runs from its header to the next marker but a restart marker; the segments
/// beside the scans, tables, comments and application data, hold no blocks however large they are. A marker
/// may follow any number of fill bytes. The count ends where libjpeg stops reading the picture, so that the
/// scans of another picture beyond give this one nothing: at the end of the image, at the start of another
/// image or frame, at a scan of components that the frame lacks, at a marker that libjpeg does not know, at
/// bytes outside both segments and scans, and where a segment runs past the end of the file. libjpeg refuses
/// the file at each of these but the first.
std::size_t scanDataSize(ByteSpan file)
{
    std::size_t size = 0;
    bool inScan = false;
    std::optional<Bytes> frameComponents;
    std::size_t at = 2;
    while (at < file.size()) {
        if (file[at] != markerStart) {
            if (!inScan)
                break;
            ++size;
            ++at;
            continue;
        }
        while (at < file.size() && file[at] == markerStart)
            ++at;
        if (at == file.size())
            break;
        const std::uint8_t marker = file[at++];
        if (marker == stuffedZero && inScan) {
            ++size;
            continue;
        }
        inScan = inScan && isRestart(marker);
        if (standsAlone(marker))
            continue;
        const bool firstFrame = startsAFrame(marker) && !frameComponents;
        if (!firstFrame && marker != startOfScan && !liesBeside(marker))
            break;
        if (at + 2 > file.size())
            break;
        // libjpeg skips a length below 2 as if it were 2.
        const std::size_t length = std::max(std::size_t{file[at]} << 8 | file[at + 1], std::size_t{2});
        const ByteSpan content = file.subspan(at + 2, std::min(length - 2, file.size() - (at + 2)));
        if (firstFrame)
            frameComponents = componentsOfFrame(content);
        if (marker == startOfScan && !scansTheFrame(content, frameComponents.value_or(Bytes{})))
            break;
        at += length;
        inScan = marker == startOfScan;
    }
    return size;
}

/// A JPEG file being read from memory. libjpeg reports an error by jumping back to where reading began, so
/// the steps that may fail hold nothing that would need destroying. A warning is taken as an error: libjpeg
/// warns of damaged data, and of data that ends too soon, and would carry on with a picture made up where the
/// data failed.
class JpegReading {
public:
    explicit JpegReading(ByteSpan file)
    {
        _decompress.err = jpeg_std_error(&_errors);
        _errors.error_exit = onError;
        _errors.emit_message = onMessage;
        _decompress.client_data = this;
        if (setjmp(_jump)) {
            jpeg_destroy_decompress(&_decompress);
            fail();
        }
        jpeg_create_decompress(&_decompress);
        _progress.progress_monitor = onProgress;
        _decompress.progress = &_progress;
        jpeg_mem_src(&_decompress, file.data(), file.size());
    }
    JpegReading(const JpegReading&) = delete;
    ~JpegReading() { jpeg_destroy_decompress(&_decompress); }

    /// Reads up to the first scan, and sets the reading up to give eight-bit RGBA, or the four inks of a
    /// CMYK or YCCK picture.
    void readHeader()
    {
        if (setjmp(_jump))
            fail();
        jpeg_read_header(&_decompress, TRUE);
        const bool inks =
            _decompress.jpeg_color_space == JCS_CMYK || _decompress.jpeg_color_space == JCS_YCCK;
        _decompress.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    }

    int width() const { return static_cast<int>(_decompress.image_width); }
    int height() const { return static_cast<int>(_decompress.image_height); }

    /// The bytes of scans that the picture needs, none for a small one. Huffman coding gives each block of
    /// eight by eight samples at least one bit in its component's first scan, and libjpeg holds every block
    /// of every component from the start of a picture of several scans.
    double leastSize() const
    {
        double blocks = 0;
        for (int index = 0; index < _decompress.num_components; ++index) {
            const jpeg_component_info& component = _decompress.comp_info[index];
            blocks += static_cast<double>(component.width_in_blocks) * component.height_in_blocks;
        }
        return blocks / 8 < leastSizeAllowed ? 0 : blocks / 8;
    }

    /// The blocks of all the components, with those that fill the last row and column of a scan of them all.
    double blocks() const
    {
        const auto units = [](unsigned size, int factor) { return (size + 8U * factor - 1) / (8U * factor); };
        double perUnit = 0;
        for (int index = 0; index < _decompress.num_components; ++index)
            perUnit +=
                _decompress.comp_info[index].h_samp_factor * _decompress.comp_info[index].v_samp_factor;
        return perUnit * units(_decompress.image_width, _decompress.max_h_samp_factor) *
               units(_decompress.image_height, _decompress.max_v_samp_factor);
    }

    /// Arithmetic coding may give a whole block for a small part of a bit, so a large picture of one colour
    /// may be a small file. With one scan, the library's memory does not grow with the picture, and the
    /// picture's own grows with the rows read; with more, the library holds the whole picture from the start.
    bool mayBeSmall() { return _decompress.arith_code && !jpeg_has_multiple_scans(&_decompress); }

    void start()
    {
        if (setjmp(_jump))
            fail();
        jpeg_start_decompress(&_decompress);
    }

    /// Refuses a progressive picture whose scans have not given every coefficient of every component down to
    /// its last bit, as every encoder's progression does. Where the data ends between two scans, or for
    /// arithmetic coding anywhere within one, libjpeg reads on without a word and makes up what is missing.
    /// It notes for each coefficient the lowest bit given so far, -1 before any; once the reading has
    /// started, it has read all the scans.
    void checkWholePicture()
    {
        if (!_decompress.progressive_mode)
            return;
        for (int component = 0; component < _decompress.num_components; ++component)
            for (int coefficient = 0; coefficient < DCTSIZE2; ++coefficient)
                if (_decompress.coef_bits[component][coefficient] != 0) {
                    std::snprintf(
                        _message.data(), _message.size(),
                        "its scans end before they give the whole picture, as if it were cut short");
                    fail();
                }
    }

    int rowsRead() const { return static_cast<int>(_decompress.output_scanline); }

    /// Reads rows of R, G, B, A bytes into `rows` up to the picture's row `end`.
    void readRows(std::uint8_t* rows, int end)
    {
        const std::size_t rowSize = std::size_t{4} * _decompress.output_width;
        if (setjmp(_jump))
            fail();
        const int first = rowsRead();
        for (JSAMPROW row = rows; rowsRead() < end; row += rowSize)
            jpeg_read_scanlines(&_decompress, &row, 1);
        if (_decompress.out_color_space == JCS_CMYK)
            inksToRgba(rows, (end - first) * rowSize);
    }

    void finish()
    {
        if (setjmp(_jump))
            fail();
        jpeg_finish_decompress(&_decompress);
    }

private:
    /// Each ink takes its share of the light that black leaves. Adobe's files, which are nearly all of them,
    /// store how much light each ink leaves rather than how much ink there is.
    void inksToRgba(std::uint8_t* pixels, std::size_t size) const
    {
        const bool inverted = _decompress.saw_Adobe_marker;
        const auto light = [&](std::uint8_t ink) { return inverted ? ink : 0xFF - ink; };
        for (std::uint8_t* pixel = pixels; pixel < pixels + size; pixel += 4) {
            const unsigned black = light(pixel[3]);
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((light(pixel[channel]) * black + 127) / 255);
            pixel[3] = 0xFF;
        }
    }

    static JpegReading& reading(j_common_ptr common)
    {
        return *static_cast<JpegReading*>(common->client_data);
    }

    static void onError(j_common_ptr common)
    {
        JpegReading& self = reading(common);
        if (common->err->msg_code == JERR_BAD_PRECISION)
            std::snprintf(self._message.data(), self._message.size(),
                          "it is a %d-bit JPEG, and only 8-bit JPEG files are read",
                          common->err->msg_parm.i[0]);
        else
            common->err->format_message(common, self._message.data());
        std::longjmp(self._jump, 1);
    }

    /// libjpeg counts the scans as it reaches them, and calls this between its steps of reading, the first
    /// time in each scan before it reads any of its data.
    static void onProgress(j_common_ptr common)
    {
        JpegReading& self = reading(common);
        const jpeg_decompress_struct& decompress = self._decompress;
        if (decompress.input_scan_number != self._scansCounted) {
            self._scansCounted = decompress.input_scan_number;
            self._blocksPassed += static_cast<double>(decompress.MCUs_per_row) * decompress.MCU_rows_in_scan *
                                  decompress.blocks_in_MCU;
        }
        if (decompress.input_scan_number > greatestScans)
            std::snprintf(self._message.data(), self._message.size(),
                          "it has more than %d scans, which no encoder writes", greatestScans);
        else if (self._blocksPassed > greatestPasses * self.blocks())
            std::snprintf(self._message.data(), self._message.size(),
                          "its scans pass over the picture more than %g times, which no encoder's do",
                          greatestPasses);
        else
            return;
        std::longjmp(self._jump, 1);
    }

    /// The level is below zero for a warning, and above it for tracing.
    static void onMessage(j_common_ptr common, int level)
    {
        const auto code = common->err->msg_code;
        const bool harmless = code == JWRN_JFIF_MAJOR || code == JWRN_BOGUS_ICC;
        if (level < 0 && !harmless)
            onError(common);
    }

    [[noreturn]] void fail() const
    {
        throw FormatError(fmt::format("The image cannot be read: {}", _message.data()));
    }

    jpeg_decompress_struct _decompress{};
    jpeg_error_mgr _errors{};
    jpeg_progress_mgr _progress{};
    std::jmp_buf _jump{};
    std::array<char, JMSG_LENGTH_MAX> _message{};
    int _scansCounted = 0;
    double _blocksPassed = 0;
};

} // namespace

Ref<BitmapData> decodeJpeg(ByteSpan file)
{
    JpegReading reading(file);
    reading.readHeader();
    const int width = reading.width();
    const int height = reading.height();
    checkPicture("JPEG", width, height, scanDataSize(file), reading.mayBeSmall() ? 0 : reading.leastSize());
    reading.start();
    reading.checkWholePicture();

    // The memory grows with the rows that the data gives, twice as many rows each time.
    const std::size_t rowSize = std::size_t{4} * width;
    Bytes rgba;
    while (reading.rowsRead() < height) {
        const int rows = std::min(height, std::max(16, 2 * reading.rowsRead()));
        Bytes more = pictureMemory(rows * rowSize);
        std::ranges::copy(rgba, more.begin());
        rgba = std::move(more);
        reading.readRows(rgba.data() + reading.rowsRead() * rowSize, rows);
    }
    reading.finish();
    return bitmapOfRgba(width, height, rgba, premultiply);
}

} // namespace dve
