/*
 * Decodes the baked atlases, pages, fonts, sounds and backgrounds and holds them to the sizes,
 * frame ranges and glyphs written out here. The tests read through the fixture's `assets`, except
 * for the launch picture, which comes as a byte span from the program itself. `frameRegion` turns
 * a frame's index into a rectangle for the two atlas tests, and `regionDistance` gives the
 * animation and background tests one measure of how different two areas look. Renumbering frames
 * or resizing a page needs the matching table here changed too.
 */
#include "drive/GameRig.h"
#include "foundation/Strings.h"
#include "foundation/markup/Json.h"
#include "game/EmbeddedResources.h"
#include "platform/audio/SoundSamples.h"
#include "platform/display/ImageCodec.h"
#include "platform/text/FontDescription.h"
#include "platform/text/GlyphLayout.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

// The baked files against what the game's content assumes of them.

namespace quillmoor::test {
namespace {

using namespace dve;

class AssetsTest : public testing::Test, public GameRig {
protected:
    // The text is copied into a string of its own, so callers may keep it after the bytes that
    // were read are gone.
    std::string text(const std::string& file) { return std::string(asText(assets.read(file))); }
};

/// Where the frame of that index lies on its atlas.
Rectangle frameRegion(const Value& frames, int index)
{
    // The index must lie inside the array and its entry must hold a "frame" object, as both are
    // used without a test.
    const Value frame = frames.as<Array>()->at(index).object()->getMember("frame");
    const auto number = [&](Name key) { return frame.object()->getMember(key).toNumber(); };
    return {number("x"), number("y"), number("w"), number("h")};
}

TEST_F(AssetsTest, EveryPictureAndSoundOfTheLevelDecodes)
{
    const auto resources =
        XmlNode::parse(text("levels/LevelsDescriptor.xml")).child("level").children("resource");
    // Without this count, a descriptor in which no resource is found would pass, because the loop
    // would have nothing to do.
    ASSERT_EQ(resources.size(), 23U);
    for (const XmlNode& resource : resources) {
        const std::string file = resource.attribute("filelocation");
        const Bytes bytes = assets.read(file);
        // A resource with another ending is read but not decoded. The tune is picked out by its
        // exact spelling, "./" included, and must last over 30 seconds, where other sounds need
        // only exceed a tenth of one.
        if (file.ends_with(".png"))
            EXPECT_NO_THROW(decodeImage(bytes)) << file;
        else if (file.ends_with(".mp3"))
            EXPECT_GT(decodeMp3(bytes).milliseconds(), file == "./TheGnar.mp3" ? 30'000 : 100) << file;
    }
}

TEST_F(AssetsTest, AtlasFramesHaveTheSizesThatServeAsTouchAreas)
{
    // Both ends are included: {0, 34} covers 35 frames, and a single frame has `first` equal to
    // `last`.
    struct Run {
        int first, last;
        Point size;
    };
    // Indexes between the runs, such as 35, 36 and 40 of ATLAS_ONE, are held to no size, but still
    // take part in the checks of names and spacing below.
    const std::tuple<std::string, std::size_t, std::vector<Run>> atlases[] = {
        {"ATLAS_ONE",
         123,
         {{0, 34, {132, 182}},  {37, 37, {166, 160}}, {38, 38, {332, 260}}, {39, 39, {478, 156}},
          {41, 41, {320, 254}}, {42, 42, {290, 232}}, {43, 43, {322, 258}}, {44, 44, {346, 342}},
          {45, 45, {664, 156}}, {46, 46, {266, 264}}, {47, 47, {172, 164}}, {53, 53, {108, 92}},
          {54, 54, {98, 90}},   {55, 55, {102, 88}},  {56, 56, {108, 92}},  {57, 57, {100, 86}},
          {58, 58, {102, 88}},  {59, 59, {100, 88}},  {60, 77, {88, 78}},   {79, 85, {60, 68}},
          {86, 86, {210, 186}}, {87, 93, {46, 52}},   {94, 100, {46, 54}},  {101, 107, {42, 50}},
          {108, 108, {26, 26}}, {116, 122, {42, 48}}}},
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
        // This has to stop the test when it fails, since the loops below index the array up to the
        // expected count.
        ASSERT_EQ(frames.as<Array>()->length(), count) << name;
        const Rectangle picture = decodeImage(assets.read(name + ".png"))->rect();
        for (const auto& [first, last, size] : runs) {
            for (int index = first; index <= last; ++index) {
                // Cutting the frame to the picture also catches one that hangs over the edge: a
                // frame 132 wide that starts 100 pixels before the right edge comes out 100 wide
                // and fails.
                EXPECT_EQ(frameRegion(frames, index).intersection(picture).size(), size)
                    << name << " frame " << index;
            }
        }

        // Frames are found by the name before its first ".", and are stored whole, upright and apart.
        std::set<std::string> stems;
        const auto length = static_cast<int>(count);
        for (int index = 0; index < length; ++index) {
            Object* const entry = frames.as<Array>()->at(index).object();
            const std::string file = entry->getMember("filename").toString();
            // `insert` gives false in `second` for a stem that is already there, so "a.png" and
            // "a.b.png" would clash as "a". A name without a dot counts whole.
            EXPECT_TRUE(stems.insert(file.substr(0, file.find('.'))).second) << name << " " << file;
            EXPECT_FALSE(entry->getMember("rotated").toBoolean()) << name << " " << file;
            EXPECT_FALSE(entry->getMember("trimmed").toBoolean()) << name << " " << file;
            // Starting past `index` meets each pair once, 7503 pairs for 123 frames. One frame of
            // the pair is grown and the other is not, so the margin counts once between them.
            for (int other = index + 1; other < length; ++other)
                EXPECT_FALSE(frameRegion(frames, index).inflated(2, 2).intersects(frameRegion(frames, other)))
                    << name << " frames " << index << " and " << other << " touch";
        }
    }
}

/// How far apart two equal-sized regions of a picture are, on average over their pixels and channels.
double regionDistance(const BitmapData& picture, const Rectangle& first, const Rectangle& second)
{
    // The size comes from the first region alone. Both regions must lie within the picture and
    // have an area, or the division at the end has no meaning.
    double sum = 0;
    const auto channels = [](std::uint32_t pixel) {
        // Shifts bind tighter than the mask, so 0x80FF4010 splits into 128, 255, 64 and 16, with
        // alpha first.
        return std::array{pixel >> 24, pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF};
    };
    for (int y = 0; y < static_cast<int>(first.height); ++y) {
        for (int x = 0; x < static_cast<int>(first.width); ++x) {
            const auto a =
                channels(picture.getPixel32(static_cast<int>(first.x) + x, static_cast<int>(first.y) + y));
            const auto b =
                channels(picture.getPixel32(static_cast<int>(second.x) + x, static_cast<int>(second.y) + y));
            // The channels are unsigned, so they become int before the subtraction: 3 - 5 would
            // otherwise wrap to 4294967294 instead of giving -2.
            for (std::size_t channel = 0; channel < a.size(); ++channel)
                sum += std::abs(static_cast<int>(a[channel]) - static_cast<int>(b[channel]));
        }
    }
    // Four channels to a pixel give a mean from 0 to 255. Two regions that differ by 4 in one
    // channel of each pixel are 1.0 apart.
    return sum / (4 * first.width * first.height);
}

TEST_F(AssetsTest, EachFrameOfAnAnimationDiffersFromTheNext)
{
    const std::pair<std::string, std::vector<std::pair<int, int>>> animations[] = {
        {"ATLAS_ONE", {{0, 3}, {5, 8}, {10, 13}, {15, 18}, {20, 23}, {25, 28}, {30, 33}, {60, 77}}},
        {"ATLAS_TWO", {{4, 9}, {10, 12}, {13, 20}, {21, 24}, {25, 30}, {31, 34}, {43, 53}, {54, 61}}},
    };
    for (const auto& [name, runs] : animations) {
        const Value frames = parseJson(text(name + ".json")).object()->getMember("frames");
        const auto picture = decodeImage(assets.read(name + ".png"));
        // The loop stops one short of `last` because it looks at `index + 1`: {0, 3} compares 0
        // with 1, 1 with 2 and 2 with 3. The step from the last frame back to the first is not
        // compared.
        for (const auto& [first, last] : runs)
            for (int index = first; index < last; ++index)
                EXPECT_GT(
                    regionDistance(*picture, frameRegion(frames, index), frameRegion(frames, index + 1)), 1.0)
                    << name << " frames " << index << " and " << index + 1;
    }
}

TEST_F(AssetsTest, PagesAreOpaqueAndCoverTheDesignSize)
{
    // The launch picture is compiled into the program.
    const ByteSpan launch = launchPictureFile();
    const std::pair<std::string, Bytes> pages[] = {
        {"FrontPage", assets.read("FrontPage.png")},
        {"Hows", assets.read("Hows.png")},
        {"Tips", assets.read("Tips.png")},
        {"the launch picture", Bytes(launch.begin(), launch.end())}};
    for (const auto& [page, file] : pages) {
        const auto picture = decodeImage(file);
        EXPECT_EQ(picture->rect().size(), (Point{1920, 1080})) << page;
        EXPECT_FALSE(picture->transparent()) << page;
    }
    // It shows at alpha 0.4, so it has to be dark to be seen on the snow.
    const auto button = decodeImage(assets.read("PauseButton.png"));
    EXPECT_EQ(button->rect().size(), (Point{200, 200}));
    // The quotient is the brightness weighted by alpha, so clear pixels count for nothing. A white
    // pixel of alpha 128 adds about 0.502 to both sums and a black one to `cover` alone, which
    // together give 0.5. A wholly clear picture gives 0 / 0, which fails the comparison.
    double light = 0, cover = 0;
    for (const std::uint32_t pixel : button->pixels()) {
        const double alpha = (pixel >> 24) / 255.0;
        light += alpha * ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / (3 * 255.0);
        cover += alpha;
    }
    EXPECT_LT(light / cover, 0.5);
}

TEST_F(AssetsTest, FontsAreDrawnAtTheSizeThatTheirPlacesLeave)
{
    const FontDescription score(XmlNode::parse(text("score.fnt")));
    // The glyph is used without a test for its presence, which FontsHoldTheGlyphsThatTheGameSets
    // makes for these digits.
    for (const char digit : std::string_view("0123456789"))
        EXPECT_LE(score.glyph(static_cast<char32_t>(digit))->region.height, 45) << digit;
    EXPECT_LE(layOutGlyphs(score, "88").size.x, 85);

    const FontDescription track(XmlNode::parse(text("Track.fnt")));
    for (const std::string_view label : {"SCORE:", "STOKE:"})
        EXPECT_LE(layOutGlyphs(track, label).size.x, 160) << label;

    const FontDescription beatUp(XmlNode::parse(text("BeatUp.fnt")));
    const GlyphLayout best = layOutGlyphs(beatUp, "Best Score");
    EXPECT_NEAR(best.size.x, 412, 40);
    // The height is taken from the placed glyphs, not from their regions in the font's picture,
    // and may run from 38 to 58.
    double tallest = 0;
    for (const PlacedGlyph& glyph : best.glyphs)
        tallest = std::max(tallest, glyph.target.height);
    EXPECT_NEAR(tallest, 48, 10);
}

TEST_F(AssetsTest, TheTuneLoopsWithoutAGapOrAJump)
{
    const SoundSamples tune = decodeMp3(assets.read("TheGnar.mp3"));
    // The code below takes the samples as left and right in turn, so another channel count has to
    // end the test here.
    ASSERT_EQ(tune.channels, 2);
    // Gives the mean loudness of `count` frames as a share of full scale, 32768. Frame n holds
    // samples 2n and 2n + 1, hence the doubled bounds and divisor.
    const auto level = [&](std::size_t from, std::size_t count) {
        double sum = 0;
        for (std::size_t index = from * 2; index < (from + count) * 2; ++index)
            sum += std::abs(tune.samples[index]) / 32768.0;
        return sum / (2.0 * static_cast<double>(count));
    };
    const std::size_t tenMilliseconds = 441;
    // Silence at either end would be heard as a gap at every turn.
    EXPECT_GT(level(0, tenMilliseconds), 0.01);
    EXPECT_GT(level(tune.frameCount() - tenMilliseconds, tenMilliseconds), 0.01);
    // The last frame begins two samples before the end, so each channel's first sample meets the
    // same channel's last: of six samples, 0 meets 4 and 1 meets 5.
    for (std::size_t channel = 0; channel < 2; ++channel)
        EXPECT_LT(std::abs(tune.samples[channel] - tune.samples[tune.samples.size() - 2 + channel]), 3000);
}

TEST_F(AssetsTest, FontsHoldTheGlyphsThatTheGameSets)
{
    // Repeated letters do no harm, and the space in "Best Score" needs a glyph like the rest.
    const std::pair<std::string, std::u32string> fonts[] = {
        {"score", U"0123456789"}, {"Track", U"SCORE:STOKE"}, {"BeatUp", U"Best Score0123456789"}};
    for (const auto& [face, characters] : fonts) {
        const FontDescription font(XmlNode::parse(text(face + ".fnt")));
        EXPECT_EQ(font.face(), face);
        for (const char32_t character : characters)
            EXPECT_TRUE(font.glyph(character)) << face << " lacks " << encodeUtf8({&character, 1});
    }
}

TEST_F(AssetsTest, BackgroundsRepeatWithoutASeam)
{
    // The names are made strings so that the comparison with "SkySM" below compares text and not
    // addresses.
    for (const std::string name : {"SkySM", "MountainsSM", "SlopeSM"}) {
        const auto picture = decodeCompressedTexture(assets.read(name + ".gtex"));
        ASSERT_EQ(picture->rect().size(), (Point{2048, 2048})) << name;
        EXPECT_EQ(picture->transparent(), name != "SkySM") << name;
        // Side by side, column 2047 of one copy touches column 0 of the next. The top and bottom
        // edges are not compared.
        EXPECT_LT(regionDistance(*picture, {2047, 0, 1, 2048}, {0, 0, 1, 2048}), 0.6) << name;
    }
    // The layers behind show above the mountains' ridge and above the slope's edge.
    const std::pair<std::string, int> clearRows[] = {{"MountainsSM", 20}, {"SlopeSM", 200}};
    // Pixels lie row by row, so the first 20 rows are the first 40960 pixels. Their alpha alone is
    // tested, whatever colour they hold.
    for (const auto& [name, rows] : clearRows) {
        const auto picture = decodeCompressedTexture(assets.read(name + ".gtex"));
        const auto top = picture->pixels().first(static_cast<std::size_t>(rows) * 2048);
        EXPECT_TRUE(std::ranges::all_of(top, [](std::uint32_t pixel) { return pixel >> 24 == 0; })) << name;
    }
}

} // namespace
} // namespace quillmoor::test
