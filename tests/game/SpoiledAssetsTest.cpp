#include "drive/GameRig.h"
#include "foundation/Strings.h"
#include "foundation/markup/Json.h"
#include "platform/stage/Diagnostics.h"

#include <gmock/gmock.h>

// The real game over real files that have been changed so that they no longer fit what it draws.

namespace quillmoor::test {
namespace {

using namespace dve;
using testing::ElementsAre;
using testing::HasSubstr;

class SpoiledAssetsTest : public GameRig {
protected:
    std::string text(const std::string& file) { return std::string(asText(assets.read(file))); }

    /// Serves the atlas's frame list with only the frames that `keep` leaves.
    void serveFrames(const std::string& atlas, const auto& keep)
    {
        const Value list = parseJson(text(atlas + ".json"));
        std::vector<Value>& frames = list.object()->getMember("frames").as<Array>()->items;
        std::vector<Value> kept;
        for (std::size_t index = 0; index < frames.size(); ++index)
            if (keep(static_cast<int>(index)))
                kept.push_back(frames[index]);
        frames = std::move(kept);
        assets.serve(atlas + ".json", toJson(list));
    }
};

struct ShortList {
    const char* what;
    const char* atlas;
    std::function<bool(int)> keep;
    int listed;
    int lastShown;
};

void PrintTo(const ShortList& row, std::ostream* out)
{
    *out << row.atlas << " with " << row.what;
}

class ShortFrameListTest : public testing::Test,
                           public SpoiledAssetsTest,
                           public testing::WithParamInterface<std::tuple<ShortList, Configuration>> {};

// Sprites name their frames by number: a list that holds fewer than they reach would show its frame 0 in the
// place of each of the others, and one with a frame taken out would show every later frame in the place of
// the one before it.
TEST_P(ShortFrameListTest, EndsTheStartNamingTheListAndTheFramesThatTheGameShows)
{
    const auto& [row, configuration] = GetParam();
    serveFrames(row.atlas, row.keep);
    const std::string list = fmt::format("{}.json", row.atlas);
    const std::string message =
        fmt::format("Quillmoor cannot start: it cannot use {}.", (assets.path / list).string());
    EXPECT_THAT([&] { start(configuration); }, testing::ThrowsMessage<Error>(message));
    EXPECT_THAT(takeReports(),
                ElementsAre(fmt::format("The file {} cannot be used: It lists {} frames, and the game shows "
                                        "frames 0 to {}.",
                                        (assets.path / list).string(), row.listed, row.lastShown),
                            message));
}

INSTANTIATE_TEST_SUITE_P(
    , ShortFrameListTest,
    testing::Combine(testing::Values(ShortList{"its first 60 frames", "ATLAS_ONE",
                                               [](int index) { return index < 60; }, 60, 122},
                                     ShortList{"the frame before the throw button's taken out", "ATLAS_ONE",
                                               [](int index) { return index != 43; }, 122, 122},
                                     ShortList{"its first frame taken out", "ATLAS_TWO",
                                               [](int index) { return index > 0; }, 61, 61}),
                     testing::Values(Configuration::Shipping, Configuration::Development)));

class GivenUpFontTest : public testing::Test, public GameRig {};

// The face that the description names is another font's, which other texts have made already: each text
// of the given-up font draws nothing all the same.
TEST_F(GivenUpFontTest, EveryTextOfAFontWhosePageIsTooSmallDrawsNothing)
{
    assets.serve("score.fnt", assets.read("BeatUp.fnt"));
    start();
    ticks(30);
    for (const char* counter : {"ScoreTxt", "StokeTxt", "SnowBallCount"})
        EXPECT_EQ(get(fmt::format("#{}.Renderer.fontName", counter)).toString(), "Arial") << counter;
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr(fmt::format("The file {} cannot be used: It is ",
                                                                 (assets.path / "score.png").string()))));
}

} // namespace
} // namespace quillmoor::test
