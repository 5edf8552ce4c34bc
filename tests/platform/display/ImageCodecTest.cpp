#include "platform/display/ImageCodec.h"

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

} // namespace
} // namespace dve::test
