#include "drive/GameRig.h"
#include "foundation/Strings.h"
#include "foundation/markup/Json.h"
#include "platform/audio/SoundSamples.h"
#include "platform/display/ImageCodec.h"
#include "platform/text/FontDescription.h"

#include <gmock/gmock.h>

// The baked files against what the game's content assumes of them.

namespace quillmoor::test {
namespace {

using namespace dve;

class AssetsTest : public testing::Test, public GameRig {
protected:
    std::string text(const std::string& file) { return std::string(asText(assets.read(file))); }
};

TEST_F(AssetsTest, EveryPictureAndSoundOfTheLevelDecodes)
{
    const auto resources =
        XmlNode::parse(text("levels/LevelsDescriptor.xml")).child("level").children("resource");
    ASSERT_EQ(resources.size(), 23U);
    for (const XmlNode& resource : resources) {
        const std::string file = resource.attribute("filelocation");
        const Bytes bytes = assets.read(file);
        if (file.ends_with(".png"))
            EXPECT_NO_THROW(decodeImage(bytes)) << file;
        else if (file.ends_with(".mp3"))
            EXPECT_GT(decodeMp3(bytes).milliseconds(), file == "./TheGnar.mp3" ? 30'000 : 100) << file;
    }
}

TEST_F(AssetsTest, AtlasFramesHaveTheSizesThatServeAsTouchAreas)
{
    struct Run {
        int first, last;
        Point size;
    };
    const std::tuple<std::string, std::size_t, std::vector<Run>> atlases[] = {
        {"ATLAS_ONE", 123, {{0, 34, {132, 182}},  {37, 37, {166, 160}}, {38, 38, {332, 260}},
                            {39, 39, {478, 156}}, {41, 41, {320, 254}}, {42, 42, {290, 232}},
                            {43, 43, {322, 258}}, {44, 44, {346, 342}}, {45, 45, {664, 156}},
                            {46, 46, {266, 264}}, {47, 47, {172, 164}}, {53, 53, {108, 92}},
                            {59, 59, {100, 88}},  {60, 77, {88, 78}},   {79, 85, {60, 68}},
                            {86, 86, {210, 186}}, {87, 93, {46, 52}},   {94, 100, {46, 54}},
                            {101, 107, {42, 50}}, {108, 108, {26, 26}}, {116, 122, {42, 48}}}},
        {"ATLAS_TWO",
         62,
         {{0, 0, {804, 66}},
          {1, 1, {672, 144}},
          {2, 2, {1426, 140}},
          {4, 12, {260, 300}},
          {13, 24, {304, 262}},
          {25, 30, {288, 190}},
          {31, 39, {136, 156}},
          {41, 41, {174, 206}},
          {42, 42, {224, 206}},
          {43, 61, {246, 236}}}},
    };
    for (const auto& [name, count, runs] : atlases) {
        const Value frames = parseJson(text(name + ".json")).object()->getMember("frames");
        ASSERT_EQ(frames.as<Array>()->length(), count) << name;
        const Rectangle picture = decodeImage(assets.read(name + ".png"))->rect();
        for (const auto& [first, last, size] : runs) {
            for (int index = first; index <= last; ++index) {
                const Value frame = frames.as<Array>()->at(index).object()->getMember("frame");
                const auto number = [&](Name key) { return frame.object()->getMember(key).toNumber(); };
                const Rectangle region{number("x"), number("y"), number("w"), number("h")};
                EXPECT_EQ(region.intersection(picture).size(), size) << name << " frame " << index;
            }
        }
    }
}

TEST_F(AssetsTest, FontsHoldTheGlyphsThatTheGameSets)
{
    const std::pair<std::string, std::u32string> fonts[] = {
        {"score", U"0123456789"}, {"Track", U"SCORE:STOKE"}, {"BeatUp", U"Best Score0123456789"}};
    for (const auto& [face, characters] : fonts) {
        const FontDescription font(XmlNode::parse(text(face + ".fnt")));
        EXPECT_EQ(font.face(), face);
        for (const char32_t character : characters)
            EXPECT_TRUE(font.glyph(character)) << face << " lacks " << encodeUtf8({&character, 1});
    }
}

/// How far apart two columns of a picture are, on average over their rows and channels.
double columnDistance(const BitmapData& picture, int left, int right)
{
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto row = picture.pixels().subspan(static_cast<std::size_t>(y) * picture.width());
        for (int shift = 0; shift < 32; shift += 8)
            sum += std::abs(static_cast<int>(row[left] >> shift & 0xFF) -
                            static_cast<int>(row[right] >> shift & 0xFF));
    }
    return sum / (4 * picture.height());
}

TEST_F(AssetsTest, BackgroundsRepeatWithoutASeam)
{
    for (const std::string name : {"SkySM", "MountainsSM", "SlopeSM"}) {
        const auto picture = decodeCompressedTexture(assets.read(name + ".gtex"));
        ASSERT_EQ(picture->rect().size(), (Point{2048, 2048})) << name;
        EXPECT_EQ(picture->transparent(), name != "SkySM") << name;
        EXPECT_LT(columnDistance(*picture, 2047, 0), 0.6) << name;
    }
}

} // namespace
} // namespace quillmoor::test
