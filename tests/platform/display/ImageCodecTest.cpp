#include "platform/display/ImageCodec.h"

#include "platform/io/Files.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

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
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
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
    const auto path = [&](const char* name) { return (folder.path() / name).string(); };
    for (const PngKind& kind : pngKinds) {
        SCOPED_TRACE(kind.name);
        folder.write("source.rgba", asText(sourcePicture(kind.grey, kind.alpha)));
        // ImageMagick drops the alpha of a palette picture whose colour type it is told.
        const std::string type = kind.colorType == 3 && kind.alpha != Alpha::Opaque
                                     ? "-type PaletteAlpha"
                                     : fmt::format("-define png:color-type={}", kind.colorType);
        run(fmt::format("convert -size {}x{} -depth 16 -endian MSB 'rgba:{}' {} -define png:bit-depth={} "
                        "-interlace {} '{}'",
                        sourceWidth, sourceHeight, path("source.rgba"), type, kind.bitDepth,
                        kind.interlaced ? "PNG" : "None", path("kind.png")));
        // ImageMagick's own eight bits cut sixteen-bit channels down, where the nearest value is right.
        run(fmt::format("convert '{}' -depth 16 -endian MSB 'rgba:{}'", path("kind.png"),
                        path("expected.rgba")));
        const Bytes file = readFile(path("kind.png"));
        const Bytes expected = readFile(path("expected.rgba"));

        // ImageMagick falls back on another kind where it thinks the one asked for unfit.
        ASSERT_GT(file.size(), 29U);
        EXPECT_EQ(file[24], kind.bitDepth);
        EXPECT_EQ(file[25], kind.colorType);
        EXPECT_EQ(file[28], kind.interlaced ? 1 : 0);
        const bool keyed = kind.alpha != Alpha::Opaque && kind.colorType != 4 && kind.colorType != 6;
        EXPECT_EQ(asText(file).find("tRNS") != std::string_view::npos, keyed);

        const auto decoded = decodeImage(file);
        ASSERT_EQ(decoded->rect(), Rectangle(0, 0, sourceWidth, sourceHeight));
        ASSERT_EQ(expected.size(), 8 * decoded->pixels().size());
        std::size_t differing = 0;
        std::string first;
        for (std::size_t index = 0; const std::uint32_t pixel : decoded->pixels()) {
            const auto channel = [&](int which) {
                const std::uint32_t sixteen =
                    expected[8 * index + 2 * which] << 8 | expected[8 * index + 2 * which + 1];
                return (sixteen * 0xFF + 0x7FFF) / 0xFFFF;
            };
            const std::uint32_t read =
                premultiply(channel(3) << 24 | channel(0) << 16 | channel(1) << 8 | channel(2));
            ++index;
            if (pixel != read && differing++ == 0)
                first =
                    fmt::format("pixel {} is {:08X} where ImageMagick reads {:08X}", index - 1, pixel, read);
        }
        EXPECT_EQ(differing, 0U) << first;
        EXPECT_EQ(decoded->transparent(), kind.alpha != Alpha::Opaque);
    }
}

} // namespace
} // namespace dve::test
