#include "platform/display/ImageCodec.h"

#include "platform/io/Files.h"
#include "support/TemporaryFolder.h"

#include <SDL.h>
#include <atomic>
#include <gmock/gmock.h>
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

/// While it lives, notes the largest block that SDL, and the decoders through it, ask of the heap, and
/// refuses any large one instead of handing it out.
class SdlAllocationWatch {
public:
    static constexpr std::size_t large = std::size_t{1} << 20;

    SdlAllocationWatch()
    {
        SDL_GetMemoryFunctions(&_malloc, &_calloc, &_realloc, &_free);
        _largest = 0;
        SDL_SetMemoryFunctions(watchedMalloc, watchedCalloc, watchedRealloc, _free);
    }
    SdlAllocationWatch(const SdlAllocationWatch&) = delete;
    ~SdlAllocationWatch() { SDL_SetMemoryFunctions(_malloc, _calloc, _realloc, _free); }

    std::size_t largest() const { return _largest; }

private:
    static bool allowed(std::size_t size)
    {
        std::size_t seen = _largest;
        while (size > seen && !_largest.compare_exchange_weak(seen, size)) {
        }
        return size < large;
    }
    static void* watchedMalloc(std::size_t size) { return allowed(size) ? _malloc(size) : nullptr; }
    static void* watchedCalloc(std::size_t count, std::size_t size)
    {
        return size == 0 || (count <= SIZE_MAX / size && allowed(count * size)) ? _calloc(count, size)
                                                                                : nullptr;
    }
    static void* watchedRealloc(void* block, std::size_t size)
    {
        return allowed(size) ? _realloc(block, size) : nullptr;
    }

    static inline SDL_malloc_func _malloc;
    static inline SDL_calloc_func _calloc;
    static inline SDL_realloc_func _realloc;
    static inline SDL_free_func _free;
    static inline std::atomic<std::size_t> _largest;
};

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

/// A picture's block and its data, with two colours of its own where `ownColors`.
Bytes gifPicture(std::uint16_t width, std::uint16_t height, bool ownColors = false)
{
    return joined({{',', 0, 0, 0, 0},
                   littleEndian(width),
                   littleEndian(height),
                   ownColors ? Bytes{0x80, 0, 0, 0, 0xFF, 0xFF, 0xFF} : Bytes{0},
                   {2, 2, 0x44, 1, 0}});
}

Bytes jpegSegment(std::uint8_t marker, const Bytes& content)
{
    return joined({{0xFF, marker}, bigEndian(static_cast<std::uint16_t>(content.size() + 2)), content});
}

/// A grey baseline frame, one scan of it and the end, as far as the decoder reads before it allocates.
Bytes jpegFrame(std::uint16_t width, std::uint16_t height)
{
    return joined({jpegSegment(0xC0, joined({{8}, bigEndian(height), bigEndian(width), {1, 1, 0x11, 0}})),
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

TEST(ImageCodec, RefusesAPictureTooLargeBeforeAllocatingIt)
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
         "An image cannot be 40000 by 40000 pixels."},
        {"PNG", pngClaiming(65535, 65535), "An image cannot be 65535 by 65535 pixels."},
        {"JPEG", joined({{0xFF, 0xD8}, jpegFrame(65000, 65000)}),
         "An image cannot be 65000 by 65000 pixels."},
        {"JPEG whose frame follows a restart marker", jpegFrameBehindARestartMarker(65000, 65000),
         "An image cannot be 65000 by 65000 pixels."},
    };
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.name);
        const SdlAllocationWatch watch;
        try {
            decodeImage(claim.file);
            ADD_FAILURE() << "The picture was read.";
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), claim.message);
        }
        EXPECT_LT(watch.largest(), SdlAllocationWatch::large);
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

/// Writes the source picture in the form that ImageMagick's options give.
Bytes imageMagickFile(const TemporaryFolder& folder, const Bytes& source, const std::string& options,
                      const char* name)
{
    const auto sourceFile = folder.write("source.rgba", asText(source));
    run(fmt::format("convert -size {}x{} -depth 16 -endian MSB 'rgba:{}' {} '{}'", sourceWidth, sourceHeight,
                    sourceFile.string(), options, (folder.path() / name).string()));
    return readFile(folder.path() / name);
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
        const Bytes file = imageMagickFile(folder, sourcePicture(kind.grey, kind.alpha),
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
    struct Kind {
        const char* name;
        const char* options;
        const char* file;
    };
    const std::array kinds{
        Kind{"GIF with a transparent colour, a comment and a second picture",
             "-set comment 'made here' \\( +clone -negate \\)", "kind.gif"},
        Kind{"interlaced GIF", "-interlace GIF", "kind.gif"},
        Kind{"JPEG with a comment", "-alpha off -set comment 'made here'", "kind.jpg"},
        Kind{"progressive JPEG", "-alpha off -interlace JPEG", "kind.jpg"},
    };
    const TemporaryFolder folder;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto decoded =
            decodeImage(imageMagickFile(folder, sourcePicture(false, Alpha::Key), kind.options, kind.file));
        EXPECT_EQ(decoded->rect(), Rectangle(0, 0, sourceWidth, sourceHeight));
        EXPECT_EQ(firstDifference(*decoded, imageMagickReading(folder, kind.file)), "");
    }
}

} // namespace
} // namespace dve::test
