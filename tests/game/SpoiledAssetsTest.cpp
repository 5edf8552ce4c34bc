#include "drive/GameRig.h"

#include <gmock/gmock.h>

// The real game over real files that have been changed so that they no longer fit what it draws.

namespace quillmoor::test {
namespace {

using namespace dve;
using testing::ElementsAre;
using testing::HasSubstr;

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
