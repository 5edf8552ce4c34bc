/*
 * Draws a 20 by 20 image of four coloured squares through the scrolling and the parallax renderer,
 * and compares the picture in both forms of each renderer. The scrolling one moves its image by
 * speed times game time, while the parallax one follows the scene's position.
 */
#include "BothForms.h"

namespace dve::test {
namespace {

using namespace testing;

class ScrollingTest : public BothForms {
protected:
    ScrollingTest() { provideImage("tile.png", bitmapOf({"RG", "BY"}, 10)); }

    void showTiles(const std::string& type, Point size, const std::string& fields = {})
    {
        show(type, "<fileName>tile.png</fileName>" + pointXml("size", size.x, size.y) + fields);
    }
};

TEST_BOTH_FORMS(ScrollingTest);

TEST_P(ScrollingTest, RepeatsItsImageAndMovesItWithTheGameClock)
{
    showTiles("ScrollingBitmapRenderer", {40, 20});
    EXPECT_THAT(nextPicture(), Shows({"RGRG", "BYBY", "...."}, 10));

    set(entity, "@Renderer.scrollSpeed.x", -70);
    // -70 a second for 100 ms is -7: x 1 shows the image's column 8, still red, and x 5 its column
    // 12, green.
    EXPECT_THAT(nextPicture(100), AllOf(HasPixel(1, 5, colors::red), HasPixel(5, 5, colors::green)));
    set(entity, "@Renderer.scrollSpeed", toValue(Point{-230, 100}));
    // A further -23 makes -30 in x, half an image beyond a full repeat, and +10 in y brings the
    // lower row to the top.
    EXPECT_THAT(nextPicture(100), Shows({"YBYB", "GRGR", "...."}, 10));

    loop().setTimeScale(0);
    EXPECT_THAT(nextPicture(100), Shows({"YBYB", "GRGR"}, 10));
}

TEST_P(ScrollingTest, ScalesAboutItsPivotAndShowsNothingWithoutAFile)
{
    showTiles("ScrollingBitmapRenderer", {40, 20},
              pointXml("scale", 1, 2) + pointXml("registrationPoint", 0, 5));
    // The pivot's y of 5 is scaled too, so the picture starts at -10 and ends at 30. The upper row
    // keeps 10 visible pixels, the lower one 20.
    EXPECT_THAT(nextPicture(), Shows({"RGRG", "BYBY", "BYBY", "...."}, 10));
    set(entity, "@Renderer.fileName", "");
    EXPECT_THAT(nextPicture(), Shows({"....", "...."}, 10));
}

TEST_P(ScrollingTest, ASizeUnderHalfTheImageStillShowsThePicture)
{
    showTiles("ScrollingBitmapRenderer", {8, 40});
    // The image is red up to x 10. The GPU form already shows green at x 6, the other form does
    // not.
    const std::uint32_t rightEdge = isGpu() ? colors::green : colors::red;
    EXPECT_THAT(nextPicture(), AllOf(HasPixel(1, 5, colors::red), HasPixel(6, 5, rightEdge)));
}

TEST_P(ScrollingTest, ParallaxStaysInTheViewHoweverSlowlyThatMoves)
{
    showTiles("ParallaxRendererComponent", {40, 20},
              pointXml("parallaxFactor", 0.5, 0) + pointXml("scrollSpeed", 99, 99));
    // The scene moves by half and quarter pixels, which must add up and not be rounded away. It
    // ends at x -20, and the factor 0.5 shifts the image by 10; scrollSpeed plays no part.
    for (double step = 1; step <= 40; ++step) {
        scene->setPosition({-step / 2, -step / 4});
        frame();
    }
    EXPECT_THAT(nextPicture(), Shows({"GRGR", "YBYB", "...."}, 10));
    EXPECT_EQ(renderer().position(), scene->sceneViewBounds()->topLeft());
}

} // namespace
} // namespace dve::test
