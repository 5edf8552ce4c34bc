#include "platform/display/ImageCodec.h"

#include "platform/display/ImageReading.h"
#include "platform/io/Files.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

namespace dve::test {
namespace {

using testing::ElementsAreArray;

Ref<BitmapData> sample()
{
    auto bitmap = makeRef<BitmapData>(3, 2);
    const std::array<std::uint32_t, 6> pixels{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80804000, 0, 0xFF123456};
    std::ranges::copy(pixels, bitmap->pixelsForWriting().begin());
    return bitmap;
}

struct Codec {
    Bytes (*encode)(const BitmapData&);
    Ref<BitmapData> (*decode)(ByteSpan);
    std::size_t widthOffset;
};
constexpr std::array codecs{Codec{encodePng, decodeImage, 16},
                            Codec{encodeCompressedTexture, decodeCompressedTexture, 8}};

TEST(ImageCodec, PixelsSurviveTheRoundTrip)
{
    const auto original = sample();
    for (const Codec& codec : codecs) {
        const auto decoded = codec.decode(codec.encode(*original));
        EXPECT_EQ(decoded->rect(), original->rect());
        EXPECT_THAT(original->pixels(), ElementsAreArray(decoded->pixels()));
        EXPECT_TRUE(decoded->transparent());
        EXPECT_FALSE(codec.decode(codec.encode(*makeRef<BitmapData>(2, 2)))->transparent());
    }
}

TEST(ImageCodec, RefusesTruncatedCorruptAndOversizedFiles)
{
    for (const Codec& codec : codecs) {
        const Bytes file = codec.encode(*sample());
        for (std::size_t size = 0; size < file.size(); ++size)
            EXPECT_THROW(codec.decode(ByteSpan(file).first(size)), FormatError) << size;

        const std::size_t insidePicture = file.size() - 22;
        for (const std::size_t offset : {codec.widthOffset, codec.widthOffset + 3, insidePicture}) {
            Bytes damaged = file;
            damaged[offset] ^= 0x70;
            EXPECT_THROW(codec.decode(damaged), FormatError) << offset;
        }
    }

    // The header is right in itself, and claims the largest picture there may be.
    Bytes claiming = encodeCompressedTexture(*sample());
    for (const std::size_t offset : {8, 12})
        std::ranges::copy(Bytes{0x00, 0x20, 0, 0}, claiming.begin() + offset);
    EXPECT_THROW(decodeCompressedTexture(claiming), FormatError);
}

/// What came of reading a file in a child process: the format error's message, or what else happened; the
/// largest block of picture memory that the readers asked for, any large one refused instead of handed out;
/// and how far the child's peak of address space rose, which counts every block that anyone asked for, the
/// libraries too, touched or not. A child's peak starts at its size when it is made.
struct WatchedReading {
    static constexpr std::size_t large = std::size_t{1} << 20;
    static constexpr std::size_t largeRise = std::size_t{32} << 20;

    std::string outcome;
    std::size_t largestPictureBlock = 0;
    std::size_t peakRise = 0;
};

std::size_t addressSpacePeak()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmPeak:"))
            return std::stoul(line.substr(7)) * 1024;
    throw Error("The process's peak of address space is not known.");
}

WatchedReading readWatched(ByteSpan file)
{
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        throw Error("No pipe to a child process.");
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        WatchedReading reading;
        pictureMemoryWatch = [&](std::size_t size) {
            reading.largestPictureBlock = std::max(reading.largestPictureBlock, size);
            if (size >= WatchedReading::large)
                throw std::bad_alloc();
        };
        const std::size_t startingPeak = addressSpacePeak();
        try {
            decodeImage(file);
            reading.outcome = "The picture was read.";
        } catch (const FormatError& error) {
            reading.outcome = error.what();
        } catch (const std::bad_alloc&) {
            reading.outcome = "A large block was asked for.";
        }
        const std::string report = fmt::format("{} {} {}", reading.largestPictureBlock,
                                               addressSpacePeak() - startingPeak, reading.outcome);
        const bool written = write(pipeEnds[1], report.data(), report.size()) == std::ssize(report);
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::string report;
    std::array<char, 512> buffer{};
    for (ssize_t size = 0; (size = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
        report.append(buffer.data(), static_cast<std::size_t>(size));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {fmt::format("The child process ended with status {}.", status)};
    std::istringstream fields(report);
    WatchedReading reading;
    fields >> reading.largestPictureBlock >> reading.peakRise >> std::ws;
    std::getline(fields, reading.outcome);
    return reading;
}

/// Undoes gzip.
Bytes gunzipped(ByteSpan packed)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw Error("zlib cannot start.");
    Bytes unpacked;
    std::array<std::uint8_t, 4096> buffer{};
    stream.next_in = const_cast<std::uint8_t*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        result = inflate(&stream, Z_NO_FLUSH);
        unpacked.insert(unpacked.end(), buffer.data(), stream.next_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw Error("The gzip data is damaged.");
    return unpacked;
}

Bytes fromBase64(std::string_view text)
{
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char digit : text.substr(0, text.find('='))) {
        bits = bits << 6 | static_cast<std::uint32_t>(digits.find(digit));
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> count));
        }
    }
    return bytes;
}

Bytes pngClaiming(std::uint32_t width, std::uint32_t height)
{
    Bytes file = encodePng(*makeRef<BitmapData>(1, 1));
    for (int shift = 0; shift < 32; shift += 8) {
        file[19 - shift / 8] = static_cast<std::uint8_t>(width >> shift);
        file[23 - shift / 8] = static_cast<std::uint8_t>(height >> shift);
    }
    const auto checksum = static_cast<std::uint32_t>(crc32_z(0, &file[12], 17));
    for (int shift = 0; shift < 32; shift += 8)
        file[32 - shift / 8] = static_cast<std::uint8_t>(checksum >> shift);
    return file;
}

Bytes joined(std::initializer_list<Bytes> pieces)
{
    Bytes whole;
    for (const Bytes& piece : pieces)
        whole.insert(whole.end(), piece.begin(), piece.end());
    return whole;
}

Bytes littleEndian(std::uint16_t number)
{
    return {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8)};
}

Bytes bigEndian(std::uint16_t number)
{
    return {static_cast<std::uint8_t>(number >> 8), static_cast<std::uint8_t>(number)};
}

/// A GIF file of a 1 x 1 screen, with two colours of its own unless `colors` is empty, and the blocks.
Bytes gifFile(std::initializer_list<Bytes> blocks, Bytes colors = {0, 0, 0, 0xFF, 0xFF, 0xFF})
{
    const Bytes screen = joined({toBytes("GIF89a"),
                                 littleEndian(1),
                                 littleEndian(1),
                                 {std::uint8_t(colors.empty() ? 0 : 0x80), 0, 0},
                                 colors});
    return joined({screen, joined(blocks), {';'}});
}

/// `content` in sub-blocks of 255 bytes and what is left, and the empty one that ends them.
Bytes gifSubBlocks(const Bytes& content)
{
    Bytes blocks;
    for (std::size_t at = 0; at < content.size(); at += 255) {
        const std::size_t size = std::min<std::size_t>(255, content.size() - at);
        blocks.push_back(static_cast<std::uint8_t>(size));
        blocks.insert(blocks.end(), content.begin() + at, content.begin() + at + size);
    }
    blocks.push_back(0);
    return blocks;
}

/// A picture's block and its data, with two colours of its own where `ownColors`.
Bytes gifPicture(std::uint16_t width, std::uint16_t height, bool ownColors = false, Bytes data = {0x44, 1})
{
    return joined({{',', 0, 0, 0, 0},
                   littleEndian(width),
                   littleEndian(height),
                   ownColors ? Bytes{0x80, 0, 0, 0, 0xFF, 0xFF, 0xFF} : Bytes{0},
                   {2},
                   gifSubBlocks(data)});
}

Bytes gifComment(std::size_t size)
{
    return joined({{'!', 0xFE}, gifSubBlocks(Bytes(size, 'c'))});
}

Bytes jpegSegment(std::uint8_t marker, const Bytes& content)
{
    return joined({{0xFF, marker}, bigEndian(static_cast<std::uint16_t>(content.size() + 2)), content});
}

/// A grey baseline frame, one scan of it and the end, as far as the decoder reads before it allocates.
Bytes jpegFrame(std::uint16_t width, std::uint16_t height, std::uint8_t bits = 8)
{
    return joined({jpegSegment(0xC0, joined({{bits}, bigEndian(height), bigEndian(width), {1, 1, 0x11, 0}})),
                   jpegSegment(0xDA, {1, 1, 0, 0, 63, 0}),
                   {0, 0, 0xFF, 0xD9}});
}

/// A restart marker stands alone. Read as if it had a length, it would land inside the application segment
/// that follows, on a small frame there, and never see the real one after it.
Bytes jpegFrameBehindARestartMarker(std::uint16_t width, std::uint16_t height)
{
    Bytes application(0xFFFD);
    // Where the application marker, read as a length, leads from the restart marker: inside its own content.
    constexpr std::size_t landing = 2 + 2 + 0xFFE0;
    std::ranges::copy(jpegFrame(1, 1), application.begin() + (landing - 8));
    return joined({{0xFF, 0xD8, 0xFF, 0xD0}, jpegSegment(0xE0, application), jpegFrame(width, height)});
}

struct Claim {
    const char* name;
    Bytes file;
    const char* message;
};

TEST(ImageCodec, RefusesCraftedFilesWithoutALargeAllocation)
{
    const std::vector<Claim> claims{
        {"GIF whose picture is larger than its screen", gifFile({gifPicture(65535, 65535)}),
         "An image cannot be 65535 by 65535 pixels."},
        {"GIF whose picture follows extensions and has its own colours",
         gifFile({{'!', 0xF9, 4, 0, 0, 0, 0, 0},
                  {'!', 0xFE, 3, 'a', 'b', 'c', 0},
                  gifPicture(40000, 40000, true)},
                 {}),
         "An image cannot be 40000 by 40000 pixels."},
        // The decoder reads the block after an empty first one as part of the extension too, and so takes
        // the small picture's block for stray bytes.
        {"GIF whose graphic control extension starts empty",
         gifFile({{'!', 0xF9, 0, 1}, gifPicture(3, 1), gifPicture(40000, 40000)}),
         "The image cannot be read: Wrong record type detected"},
        {"GIF that another reader freed memory on",
         fromBase64("R0lGODlhFAMBBABtNQAsDAAAABcA/"
                    "x8ACK8XcvsolOKj9hp1mK+4bPQLBAEAAABs9AsEBAA7dfm4bPQLBAQAO68XcvsolOKj"
                    "9hp1+bhsAAEEBAA7HZivXhzNUq7UIh0EADty+yiU4qP2GnX5uGz0CwQEADuvF3L7KAsEBAA7rxd1+"
                    "bhs9AsEBAAAAAAAAAAA"
                    "BiiU4qP2GnX5uCiU4qP2GnX5uGz0CwQEADsdmK8XcvsolOKj9hp1+bj0CwQEADuvF3Js9AsEBAA7"),
         "The image cannot be read: Wrong record type detected"},
        {"SVG behind a GIF signature",
         fromBase64("R0lGODl4AQEBAQEBATs8c3ZnIHhtbG5zPSJodHRwOi8vd3d3LnczLm9yZy8yMDAwL3N2ZyIgd2lkdGg9IjEwMCIg"
                    "aGVpZ2h0"
                    "PSIxMDAiPjxyZWN0IHdpZHRoPSIxMDAiIGhlaWdodD0iMTAwIiBmaWxsPSJyZWQiLz48L3N2Zz4="),
         "The file is not a PNG, JPEG or GIF image."},
        {"SVG behind a JPEG signature",
         joined({{0xFF, 0xD8},
                 toBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="20000">)"
                         R"(<rect width="20000" height="20000" fill="red"/></svg>)")}),
         "The file is not a PNG, JPEG or GIF image."},
        // The first picture's code size is no size at all, and the second claims the largest screen.
        {"GIF whose first picture is damaged",
         fromBase64("R0lGODlhAQABAIAAAAAAAP///ywAAAAAAQABAAANAkQBACwAAAAAQJxAnAACAkQBADs="),
         "The GIF file is cut short or damaged."},
        {"GIF of 8192 by 8192 pixels in 35 bytes",
         fromBase64("R0lGODlhACAAIIAAAAAAAP///ywAAAAAACAAIAACAkQBADs="),
         "The GIF file holds too little data for a picture of 8192 by 8192 pixels."},
        {"PNG", pngClaiming(65535, 65535), "An image cannot be 65535 by 65535 pixels."},
        {"PNG of 8192 by 8192 pixels in 69 bytes", pngClaiming(8192, 8192),
         "The PNG file holds too little data for a picture of 8192 by 8192 pixels."},
        {"JPEG", joined({{0xFF, 0xD8}, jpegFrame(65000, 65000)}),
         "An image cannot be 65000 by 65000 pixels."},
        // A frame of 65000 by 65000 pixels, a stuffed zero byte, and then a second frame of one pixel.
        {"JPEG whose first frame is followed by a stuffed byte",
         fromBase64(
             "/9j/AAAg/8AACwj96P3oAQERAP/gACoAAAAAAAAAAAAAAAAA/8AACwgAAQABAQERAP/aAAgBAQAAPwAAAAAA/9sAQwAB"
             "AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEB/"
             "9oACAEBAAA/"
             "AAAAAAAAAAAAAAAAAAAAAAD/2Q=="),
         "The image cannot be read: Corrupt JPEG data: 4 extraneous bytes before marker 0xc0"},
        {"JPEG of 8192 by 8192 pixels in 112 bytes",
         fromBase64(
             "/9j/"
             "2wBDAAEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQH/"
             "wAALCCAAIAABAREA/9oACAEBAAA/AAAAAAAAAAAAAAAAAAAAAAD/2Q=="),
         "The JPEG file holds too little data for a picture of 8192 by 8192 pixels."},
        // Sampled 4x4 for three inks and 1x1 for black, in several scans: libjpeg holds all four from the
        // start, before it finds that they cannot share a scan.
        {"progressive CMYK JPEG of 8192 by 8192 pixels in 8,200 bytes",
         gunzipped(fromBase64(
             "H4sICGe5M2sCA3Byb2ctY215ay04MTkyLTQ0NDQ0MS5qcGcA7ZJBaBNREIbn7XvZ7iZp+"
             "jZZ21qrZkM9FA8mWRFvobinSg5e"
             "FC/WSgwihYIgKB5CVCxeBMFL8aAeCqKUIEUQKlhEaLUBsYK1CgURD6Ui9uDVdV6bpGxMC56db5dl2Tf/zD+z43/"
             "0f0BsoDB6"
             "5iwUQOF/"
             "hiPANYV6ckToQmHoekg3jXDYNEwzHO2IhiOxiGm2W+2xDiktGY7GE3GZwHepkjCl5MJAoYyYEfnP+L97dwNBEARB"
             "EARBEARBEARBEARBEARBEP8D/kuwjSQkQTAPNI9xjwkL/FfQDYwBD8S2cRHCk514oAVPuB5qM/"
             "xPEBN4JLkU+I3NP8o8T4N5"
             "7+TCyH3YdejcCMBelVgCxwwBeaIziWoDP7OQtvysfo1nC69/"
             "qYoWFgxKmGbv2NBoDDUz42VXK4qqeedd3sZ7cQhlXRZjTZXi"
             "9oaIK9GyYqJ/"
             "cHULV3bNlVCuJr4d6L989M2pYnXprlscraj8ShMcp5ZN1xrRc9qYM3ehd+wtRnZazUYykK65x8BUysUg22pK"
             "VgvhKqS0Xq+5nyxodYsY03PjwcPzPdcd42Jrc9axxpRzTtXz+"
             "uKmuJovtfQ3DI3p5pw54LcOf13c1iOGla5tUfdnY445Z951"
             "B/fFb3qTpfq+4JapfZGp1P7paR/WL/zn8q9/Pnz7y9pmB3J2ak/"
             "1Sub77JNLXWV1r27jT7UhSz6s9L1ovRhWubEYOfk+f3Dh"
             "w9NKpeXMwVrbbEfOnE53R0OPj08OnfCX/gDeKteyCCAAAA==")),
         "The JPEG file holds too little data for a picture of 8192 by 8192 pixels."},
        {"GIF of 8192 by 8192 pixels without colours", gifFile({gifPicture(8192, 8192), Bytes(25000)}, {}),
         "The GIF file's picture has no colours."},
        // A comment after the picture, where the reader does not go.
        {"GIF of 8192 by 8192 pixels in 1,000 bytes, padded with a comment",
         gifFile({gifPicture(8192, 8192, false, Bytes(1000, 0x44)), gifComment(24000)}),
         "The GIF file holds too little data for a picture of 8192 by 8192 pixels."},
        {"JPEG of 12-bit samples", joined({{0xFF, 0xD8}, jpegFrame(7, 13, 12)}),
         "The image cannot be read: it is a 12-bit JPEG, and only 8-bit JPEG files are read"},
        {"JPEG whose frame follows a restart marker", jpegFrameBehindARestartMarker(65000, 65000),
         "An image cannot be 65000 by 65000 pixels."},
    };
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.name);
        const WatchedReading reading = readWatched(claim.file);
        EXPECT_EQ(reading.outcome, claim.message);
        EXPECT_LT(reading.largestPictureBlock, WatchedReading::large);
        EXPECT_LT(reading.peakRise, WatchedReading::largeRise);
    }
}

enum class Alpha { Opaque, Key, Graded };

constexpr int sourceWidth = 7;
constexpr int sourceHeight = 13;

/// Sixteen-bit RGBA, high byte first, in which no two pixels share a value and few values survive the step
/// down to eight bits unrounded. With `Alpha::Key`, every fifth pixel is clear and of one colour that no
/// other pixel has, so that a single transparent colour can stand for them; its two bytes agree, so that it
/// stays one colour at eight bits.
Bytes sourcePicture(bool grey, Alpha alpha)
{
    Bytes rgba;
    const auto append = [&](std::uint32_t channel) {
        rgba.insert(rgba.end(), {std::uint8_t(channel >> 8), std::uint8_t(channel)});
    };
    for (std::uint32_t index = 0; index < sourceWidth * sourceHeight; ++index) {
        const bool clear = alpha == Alpha::Key && index % 5 == 0;
        const std::uint32_t level = clear ? 0x1212 : index * 719 + 123;
        append(level);
        append(grey ? level : (index * 317 + 5000) % 0x10000);
        append(grey ? level : 0xFFFF - level);
        append(alpha == Alpha::Graded ? (index * 1500 + 700) % 0x10000 : clear ? 0 : 0xFFFF);
    }
    return rgba;
}

void run(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        throw Error("This failed: " + command);
}

/// ImageMagick's input of the source picture.
std::string sourceInput(const TemporaryFolder& folder, const Bytes& source)
{
    const auto sourceFile = folder.write("source.rgba", asText(source));
    return fmt::format("-size {}x{} -depth 16 -endian MSB 'rgba:{}'", sourceWidth, sourceHeight,
                       sourceFile.string());
}

/// Writes ImageMagick's input in the form that its options give.
Bytes imageMagickFile(const TemporaryFolder& folder, const std::string& input, const std::string& options,
                      const char* name)
{
    run(fmt::format("convert {} {} '{}'", input, options, (folder.path() / name).string()));
    return readFile(folder.path() / name);
}

/// A file that ImageMagick writes, and that jpegtran then recodes where ImageMagick does not write the kind.
struct MadeFile {
    const char* name;
    const char* options;
    const char* file;
    const char* recoding = nullptr;
};

Bytes madeFile(const TemporaryFolder& folder, const std::string& input, const MadeFile& made)
{
    const Bytes file = imageMagickFile(folder, input, made.options, made.file);
    if (!made.recoding)
        return file;
    const auto path = folder.path() / made.file;
    const auto recoded = folder.path() / "recoded";
    run(fmt::format("jpegtran {} -outfile '{}' '{}'", made.recoding, recoded.string(), path.string()));
    std::filesystem::rename(recoded, path);
    return readFile(path);
}

/// ImageMagick's reading of the first picture in the file, premultiplied as the decoder's is. Its own eight
/// bits cut sixteen-bit channels down, where the nearest value is right, so they are rounded here.
std::vector<std::uint32_t> imageMagickReading(const TemporaryFolder& folder, const char* name)
{
    run(fmt::format("convert '{}[0]' -depth 16 -endian MSB 'rgba:{}'", (folder.path() / name).string(),
                    (folder.path() / "reading.rgba").string()));
    const Bytes reading = readFile(folder.path() / "reading.rgba");
    const auto channel = [&](std::size_t at) {
        const std::uint32_t sixteen = reading[at] << 8 | reading[at + 1];
        return (sixteen * 0xFF + 0x7FFF) / 0xFFFF;
    };
    std::vector<std::uint32_t> pixels;
    for (std::size_t at = 0; at + 8 <= reading.size(); at += 8)
        pixels.push_back(
            premultiply(channel(at + 6) << 24 | channel(at) << 16 | channel(at + 2) << 8 | channel(at + 4)));
    return pixels;
}

/// Empty where the pixels are the same, else the first that differs.
std::string firstDifference(const BitmapData& decoded, const std::vector<std::uint32_t>& expected)
{
    if (decoded.pixels().size() != expected.size())
        return fmt::format("{} pixels where ImageMagick reads {}", decoded.pixels().size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
        if (decoded.pixels()[index] != expected[index])
            return fmt::format("pixel {} is {:08X} where ImageMagick reads {:08X}", index,
                               decoded.pixels()[index], expected[index]);
    return {};
}

struct PngKind {
    const char* name;
    bool grey;
    Alpha alpha;
    int bitDepth;
    int colorType;
    bool interlaced = false;
};
constexpr std::array pngKinds{
    PngKind{"grey 1 bit", true, Alpha::Opaque, 1, 0},
    PngKind{"grey 2 bit", true, Alpha::Opaque, 2, 0},
    PngKind{"grey 4 bit", true, Alpha::Opaque, 4, 0},
    PngKind{"grey 8 bit", true, Alpha::Opaque, 8, 0},
    PngKind{"grey 16 bit", true, Alpha::Opaque, 16, 0},
    PngKind{"grey with alpha 8 bit", true, Alpha::Graded, 8, 4},
    PngKind{"grey with alpha 16 bit", true, Alpha::Graded, 16, 4},
    PngKind{"grey with a transparent colour 8 bit", true, Alpha::Key, 8, 0},
    PngKind{"grey with a transparent colour 16 bit", true, Alpha::Key, 16, 0},
    PngKind{"RGB 8 bit", false, Alpha::Opaque, 8, 2},
    PngKind{"RGB 16 bit", false, Alpha::Opaque, 16, 2},
    PngKind{"RGB with a transparent colour 16 bit", false, Alpha::Key, 16, 2},
    PngKind{"RGBA 8 bit", false, Alpha::Graded, 8, 6},
    PngKind{"RGBA 16 bit", false, Alpha::Graded, 16, 6},
    PngKind{"palette", false, Alpha::Opaque, 8, 3},
    PngKind{"palette with transparency", false, Alpha::Graded, 8, 3},
    PngKind{"RGBA 8 bit interlaced", false, Alpha::Graded, 8, 6, true},
    PngKind{"grey with a transparent colour 16 bit interlaced", true, Alpha::Key, 16, 0, true},
};

TEST(ImageCodec, ReadsEveryKindOfPngAsImageMagickDoes)
{
    const TemporaryFolder folder;
    for (const PngKind& kind : pngKinds) {
        SCOPED_TRACE(kind.name);
        // ImageMagick drops the alpha of a palette picture whose colour type it is told.
        const std::string type = kind.colorType == 3 && kind.alpha != Alpha::Opaque
                                     ? "-type PaletteAlpha"
                                     : fmt::format("-define png:color-type={}", kind.colorType);
        const Bytes file = imageMagickFile(folder, sourceInput(folder, sourcePicture(kind.grey, kind.alpha)),
                                           fmt::format("{} -define png:bit-depth={} -interlace {}", type,
                                                       kind.bitDepth, kind.interlaced ? "PNG" : "None"),
                                           "kind.png");

        // ImageMagick falls back on another kind where it thinks the one asked for unfit.
        ASSERT_GT(file.size(), 29U);
        EXPECT_EQ(file[24], kind.bitDepth);
        EXPECT_EQ(file[25], kind.colorType);
        EXPECT_EQ(file[28], kind.interlaced ? 1 : 0);
        const bool keyed = kind.alpha != Alpha::Opaque && kind.colorType != 4 && kind.colorType != 6;
        EXPECT_EQ(asText(file).find("tRNS") != std::string_view::npos, keyed);

        const auto decoded = decodeImage(file);
        EXPECT_EQ(decoded->rect(), Rectangle(0, 0, sourceWidth, sourceHeight));
        EXPECT_EQ(firstDifference(*decoded, imageMagickReading(folder, "kind.png")), "");
        EXPECT_EQ(decoded->transparent(), kind.alpha != Alpha::Opaque);
    }
}

TEST(ImageCodec, ReadsGifAndJpegFilesAsImageMagickDoes)
{
    using Kind = MadeFile;
    const std::array kinds{
        Kind{"animated GIF with a transparent colour and a comment",
             "-set comment 'made here' \\( +clone -negate \\) -set delay 10 -loop 0", "kind.gif"},
        Kind{"interlaced GIF", "-interlace GIF", "kind.gif"},
        Kind{"opaque GIF", "-alpha off", "kind.gif"},
        Kind{"JPEG with a comment", "-alpha off -set comment 'made here'", "kind.jpg"},
        Kind{"progressive JPEG", "-alpha off -interlace JPEG", "kind.jpg"},
        Kind{"grey JPEG", "-alpha off -colorspace Gray", "kind.jpg"},
        Kind{"JPEG of colours sampled at half the size", "-alpha off -sampling-factor 2x2", "kind.jpg"},
        // ImageMagick writes the inks as YCCK, with Adobe's inverted channels.
        Kind{"CMYK JPEG", "-alpha off -colorspace CMYK", "kind.jpg"},
        Kind{"progressive CMYK JPEG", "-alpha off -colorspace CMYK -interlace JPEG", "kind.jpg"},
        Kind{"arithmetic-coded JPEG", "-alpha off", "kind.jpg", "-arithmetic"},
        Kind{"progressive arithmetic-coded JPEG", "-alpha off", "kind.jpg", "-arithmetic -progressive"},
        // The most scans that libjpeg's own progression writes.
        Kind{"CMYK JPEG made progressive by jpegtran", "-alpha off -colorspace CMYK", "kind.jpg",
             "-progressive"},
        Kind{"CMYK JPEG made progressive and arithmetic-coded by jpegtran", "-alpha off -colorspace CMYK",
             "kind.jpg", "-arithmetic -progressive"},
    };
    const TemporaryFolder folder;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto decoded =
            decodeImage(madeFile(folder, sourceInput(folder, sourcePicture(false, Alpha::Key)), kind));
        EXPECT_EQ(decoded->rect(), Rectangle(0, 0, sourceWidth, sourceHeight));
        EXPECT_EQ(firstDifference(*decoded, imageMagickReading(folder, kind.file)), "");
    }
}

/// A script for jpegtran of `scans` scans, 4 to 66, that codes a colour picture whole: the DC of the three
/// components together, the AC of the second and the third, and the AC of the first split into single
/// coefficients for as many scans as it takes.
std::string coefficientsAlone(int scans)
{
    std::string script = "0,1,2: 0-0, 0, 0;\n1: 1-63, 0, 0;\n2: 1-63, 0, 0;\n";
    const int alone = scans - 4;
    for (int coefficient = 1; coefficient <= alone; ++coefficient)
        script += fmt::format("0: {0}-{0}, 0, 0;\n", coefficient);
    return script + fmt::format("0: {}-63, 0, 0;\n", alone + 1);
}

/// A script for jpegtran that codes the DC of the three components together a bit at a time, in 11 scans that
/// each pass over the whole picture, and then the AC of each component, the first's in `firstAc` scans.
std::string dcBitByBit(int firstAc)
{
    std::string script = "0,1,2: 0-0, 0, 10;\n";
    for (int bit = 10; bit > 0; --bit)
        script += fmt::format("0,1,2: 0-0, {}, {};\n", bit, bit - 1);
    script += firstAc == 1 ? "0: 1-63, 0, 0;\n" : "0: 1-5, 0, 0;\n0: 6-63, 0, 0;\n";
    return script + "1: 1-63, 0, 0;\n2: 1-63, 0, 0;\n";
}

/// Where each scan's marker is. Coded data never holds a marker's bytes.
std::vector<std::size_t> scanMarkers(const Bytes& file)
{
    const std::string_view text = asText(file);
    std::vector<std::size_t> markers;
    for (auto at = text.find("\xFF\xDA"); at != std::string_view::npos; at = text.find("\xFF\xDA", at + 2))
        markers.push_back(at);
    return markers;
}

/// Each scan of a progressive JPEG passes over the blocks of its components, however little data it holds.
TEST(ImageCodec, RefusesAJpegOfMoreScansThanEncodersWrite)
{
    struct Kind {
        std::string script;
        int scans;
        const char* coding;
        const char* outcome;
    };
    const char* const tooMany =
        "The image cannot be read: it has more than 32 scans, which no encoder writes";
    const char* const tooOften =
        "The image cannot be read: its scans pass over the picture more than 12 times, which no encoder's do";
    const std::array kinds{
        // Passing over the picture 11.3 times.
        Kind{coefficientsAlone(32), 32, "", "read"},
        Kind{coefficientsAlone(32), 32, "-arithmetic", "read"},
        Kind{coefficientsAlone(33), 33, "", tooMany},
        Kind{coefficientsAlone(66), 66, "-arithmetic", tooMany},
        // 12 times, and 12.3.
        Kind{dcBitByBit(1), 14, "", "read"},
        Kind{dcBitByBit(2), 15, "", tooOften},
        Kind{dcBitByBit(2), 15, "-arithmetic", tooOften},
    };
    const TemporaryFolder folder;
    const std::string input = sourceInput(folder, sourcePicture(false, Alpha::Opaque));
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(fmt::format("{} scans {}: {}", kind.scans, kind.coding, kind.script));
        const auto script = folder.write("scans.txt", kind.script);
        const std::string recoding = fmt::format("{} -scans '{}'", kind.coding, script.string());
        const Bytes file = madeFile(folder, input, {"", "-alpha off", "scans.jpg", recoding.c_str()});
        ASSERT_EQ(std::ssize(scanMarkers(file)), kind.scans);
        try {
            const auto decoded = decodeImage(file);
            EXPECT_EQ(firstDifference(*decoded, imageMagickReading(folder, "scans.jpg")), "");
            EXPECT_STREQ(kind.outcome, "read");
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), kind.outcome);
        }
    }
}

/// A JPEG file with `segments` after its start marker.
Bytes withSegments(const Bytes& file, const Bytes& segments)
{
    return joined({{0xFF, 0xD8}, segments, Bytes(file.begin() + 2, file.end())});
}

/// Segments of the marker, as large as they may be, that together take at least `size` bytes.
Bytes padding(std::uint8_t marker, std::size_t size)
{
    Bytes segments;
    while (segments.size() < size) {
        const Bytes segment = jpegSegment(marker, Bytes(0xFFFD, 'x'));
        segments.insert(segments.end(), segment.begin(), segment.end());
    }
    return segments;
}

/// The file up to `end`, and then the end marker that the cut took away.
Bytes cutShort(const Bytes& file, std::size_t end)
{
    return joined({Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(end)), {0xFF, 0xD9}});
}

/// Where the frame's header is: baseline, progressive or arithmetic-coded progressive.
std::size_t frameMarker(const Bytes& file)
{
    const std::string_view text = asText(file);
    return std::min({text.find("\xFF\xC0"), text.find("\xFF\xC2"), text.find("\xFF\xCA")});
}

/// Where the data of the scan whose marker is at `scan` ends: at the next marker but a restart marker.
std::size_t scanDataEnd(const Bytes& file, std::size_t scan)
{
    std::size_t at = scan + 2 + (file[scan + 2] << 8 | file[scan + 3]);
    while (file[at] != 0xFF || file[at + 1] == 0 || (file[at + 1] >= 0xD0 && file[at + 1] <= 0xD7))
        ++at;
    return at;
}

/// The file up to the end of its first scan, its frame claiming a square of `side` pixels.
Bytes firstScanClaiming(const Bytes& file, std::uint16_t side)
{
    Bytes claiming(file.begin(),
                   file.begin() + static_cast<std::ptrdiff_t>(scanDataEnd(file, scanMarkers(file)[0])));
    std::ranges::copy(joined({bigEndian(side), bigEndian(side)}), claiming.begin() + frameMarker(file) + 5);
    return claiming;
}

/// Only a JPEG's scans hold its pixels: the comments, application segments and tables beside them hold none
/// however large they are. The scans of a progressive JPEG must give the whole picture, for libjpeg makes up
/// what they do not give, and its arithmetic decoder reads on past a marker as if the data were there.
TEST(ImageCodec, RefusesAJpegWhoseScansDoNotHoldItsPicture)
{
    struct Kind {
        std::string name;
        Bytes file;
        const char* outcome;
    };
    const TemporaryFolder folder;
    // 21 bytes of scans for a picture whose least size is 24,576 bytes, and 12 for one of 24.
    const Bytes flat = madeFile(folder, "-size 2048x2048 xc:#808080",
                                {"", "-type TrueColor", "flat.jpg", "-arithmetic -progressive"});
    const Bytes small = madeFile(folder, "-size 100x40 xc:#808080",
                                 {"", "-type TrueColor", "small.jpg", "-arithmetic -progressive"});
    const std::string busyInput = "-size 96x64 gradient:red-blue -swirl 180";
    const Bytes arithmetic =
        madeFile(folder, busyInput, {"", "-alpha off", "arithmetic.jpg", "-arithmetic -progressive"});
    const Bytes huffman = madeFile(folder, busyInput, {"", "-alpha off -interlace JPEG", "huffman.jpg"});
    ASSERT_EQ(scanMarkers(arithmetic).size(), 10U);
    ASSERT_EQ(scanMarkers(huffman).size(), 10U);
    const std::size_t insideScan7 = (scanMarkers(arithmetic)[6] + scanMarkers(arithmetic)[7]) / 2;

    const char* const tooLittle = "The JPEG file holds too little data for a picture of 2048 by 2048 pixels.";
    const char* const cut =
        "The image cannot be read: its scans end before they give the whole picture, as if it were cut short";
    std::vector<Kind> kinds{
        // A real picture, 366 bytes in all, that libjpeg reads: nothing tells it from a crafted header.
        {"arithmetic-coded progressive JPEG of one colour", flat, tooLittle},
        {"arithmetic-coded progressive JPEG of one colour padded with comments",
         withSegments(flat, padding(0xFE, 24576)), tooLittle},
        {"arithmetic-coded progressive JPEG of one colour padded with application segments",
         withSegments(flat, padding(0xE1, 24576)), tooLittle},
        // The tables that every file holds weigh more than the scans of a small picture of one colour.
        {"arithmetic-coded progressive JPEG of one colour and few blocks", small, "The picture was read."},
        {"arithmetic-coded progressive JPEG cut inside its seventh scan", cutShort(arithmetic, insideScan7),
         cut},
        {"Huffman-coded progressive JPEG cut before its eighth scan",
         cutShort(huffman, scanMarkers(huffman)[7]), cut},
    };

    // A grey picture of 205 KB of scans, more than a picture of 8192 by 8192 grey pixels needs, follows one
    // scan of a picture that claims that size. libjpeg refuses the file where the first picture ends, but
    // only after it has asked for a block for every coefficient of the first picture.
    const Bytes other = madeFile(folder, "-seed 7 -size 512x512 xc: +noise Random",
                                 {"", "-colorspace Gray -quality 95", "other.jpg"});
    ASSERT_GT(other.size(), std::size_t{8192} * 8192 / 64 / 8);
    const Bytes otherFrame(other.begin() + 2, other.end());
    Bytes otherScans = otherFrame;
    const auto frame = otherScans.begin() + static_cast<std::ptrdiff_t>(frameMarker(otherScans));
    otherScans.erase(frame, frame + 2 + (frame[2] << 8 | frame[3]));
    Bytes foreignScans = otherScans;
    foreignScans[scanMarkers(foreignScans)[0] + 5] = 2;
    const char* const tooLittleForTheLargest =
        "The JPEG file holds too little data for a picture of 8192 by 8192 pixels.";
    const std::array<std::pair<const char*, const char*>, 2> codings{
        {{"Huffman-coded", nullptr}, {"arithmetic-coded", "-arithmetic -progressive"}}};
    for (const auto& [coding, recoding] : codings) {
        const Bytes picture =
            firstScanClaiming(madeFile(folder, "-size 16x16 xc:#808080",
                                       {"", "-colorspace Gray -interlace JPEG", "first.jpg", recoding}),
                              8192);
        const std::array<std::pair<const char*, Bytes>, 5> followers{{
            {"the start of another image", joined({{0xFF, 0xD8}, otherScans})},
            {"another frame", otherFrame},
            {"a scan of a component that its frame lacks", foreignScans},
            {"a marker that libjpeg does not know", joined({{0xFF, 0x02, 0, 2}, otherScans})},
            {"a stray byte after a comment", joined({jpegSegment(0xFE, toBytes("c")), {'x'}, otherScans})},
        }};
        for (const auto& [follower, bytes] : followers)
            kinds.push_back(
                {fmt::format("{} progressive JPEG of 8192 by 8192 pixels followed by {}", coding, follower),
                 joined({picture, bytes}), tooLittleForTheLargest});
    }
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const WatchedReading reading = readWatched(kind.file);
        EXPECT_EQ(reading.outcome, kind.outcome);
        EXPECT_LT(reading.largestPictureBlock, WatchedReading::large);
        EXPECT_LT(reading.peakRise, WatchedReading::largeRise);
    }
}

/// A picture of one colour is the one that its format shrinks the most, so a reader's check that the file is
/// large enough for its picture must still let it through.
TEST(ImageCodec, ReadsPicturesOfOneColourThatShrinkTheMost)
{
    using Kind = MadeFile;
    const std::string comment = fmt::format("-set comment '{}'", std::string(60000, 'c'));
    const std::string colourWithComment = "-type TrueColor " + comment;
    const std::array kinds{
        Kind{"PNG of one bit", "-colorspace Gray -define png:color-type=0 -define png:bit-depth=1",
             "flat.png"},
        Kind{"GIF", "", "flat.gif"},
        Kind{"grey JPEG", "-colorspace Gray", "flat.jpg"},
        Kind{"progressive grey JPEG", "-colorspace Gray -interlace JPEG", "flat.jpg"},
        Kind{"arithmetic-coded JPEG", "-colorspace Gray", "flat.jpg", "-arithmetic"},
        // Every component counts towards the least size of a picture of several scans.
        Kind{"progressive colour JPEG", "-interlace JPEG", "flat.jpg"},
        Kind{"progressive CMYK JPEG", "-colorspace CMYK -interlace JPEG", "flat.jpg"},
        // Its scans are 22 bytes above its least size, and the comment lies beside them.
        Kind{"progressive arithmetic-coded colour JPEG with a comment", colourWithComment.c_str(), "flat.jpg",
             "-arithmetic -progressive"},
        Kind{"GIF with a comment", comment.c_str(), "flat.gif"},
    };
    const TemporaryFolder folder;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto decoded = decodeImage(madeFile(folder, "-size 8192x256 xc:white", kind));
        EXPECT_EQ(decoded->rect(), Rectangle(0, 0, 8192, 256));
        EXPECT_EQ(std::ranges::count(decoded->pixels(), 0xFFFFFFFF), 8192 * 256);
    }
}

} // namespace
} // namespace dve::test
