/*
 * Draws squares and circles through the bitmap and the vector shape renderers and compares pixels,
 * hit tests and the number of cached textures. Most tests run in both forms, where isGpu() marks
 * the results that differ. Tests of the texture cache's sharing and of the vector shape use a
 * single renderer class.
 */
#include "BothForms.h"
#include "gpu2D/ResourceTextureManagerG2D.h"

namespace dve::test {
namespace {

using namespace testing;

const std::string opaqueRed = "<fillColor>16711680</fillColor><fillAlpha>1</fillAlpha>";
// A shape is a circle unless told otherwise, so a square has to switch isCircle off as well.
const std::string redSquare = opaqueRed + "<isSquare>true</isSquare><isCircle>false</isCircle>";

using ShapeTest = BothForms;
TEST_BOTH_FORMS(ShapeTest);

TEST_P(ShapeTest, RedrawsInTheFrameOfAChange)
{
    show("BitmapShapeRenderer", redSquare + pointXml("size", 20, 10), pointXml("position", 10, 0));
    EXPECT_THAT(nextPicture(), Shows({".RR.", "...."}, 10));
    set(entity, "@Renderer.size", toValue(Point{10, 20}));
    set(entity, "@Renderer.fillColor", 0x0000FF);
    EXPECT_THAT(nextPicture(), Shows({".B..", ".B..", "...."}, 10));
    set(entity, "@Renderer.fillAlpha", 0.5);
    // Half of blue's 255 over black gives 0x80.
    EXPECT_THAT(nextPicture(), HasPixel(15, 5, 0xFF000080));
}

TEST_P(ShapeTest, ACircleFollowsTheSizeAndOnlyTheGpuHitsItsCorners)
{
    show("BitmapShapeRenderer", opaqueRed + pointXml("size", 40, 40));
    // The centre is (20, 20) and the radius 20. (20, 2) is 18 away and inside; (3, 3) is about 24
    // away, in the corner that the circle leaves free.
    EXPECT_THAT(nextPicture(), AllOf(HasPixel(20, 2, colors::red), HasPixel(3, 3, colors::black)));
    EXPECT_EQ(get(entity, "@Renderer.radius").toNumber(), 20);

    // A transparent shape can still be hit. The GPU form tests the bounding square, so the corner
    // counts there, but x 41 is outside for both.
    renderer().setAlpha(0);
    frame();
    EXPECT_TRUE(renderer().pointOccupied({20, 20}));
    EXPECT_EQ(renderer().pointOccupied({3, 3}), isGpu());
    EXPECT_FALSE(renderer().pointOccupied({41, 20}));
}

TEST_P(ShapeTest, ASizeThatNoBitmapCanHaveDrawsNothing)
{
    show("BitmapShapeRenderer", redSquare, pointXml("position", 20, 20));
    for (const Point size : {Point{-10, -10}, Point{1e9, 10}, Point{infinity, 10}, Point{10, NAN}}) {
        // Going back to a size that draws shows that the shape recovers, and that the empty
        // picture comes from the new size, not from the round before.
        renderer().setSize(Point{10, 10});
        EXPECT_THAT(nextPicture(), Shows({"....", "....", "..R."}, 10));
        renderer().setSize(size);
        EXPECT_THAT(nextPicture(), Shows({"....", "....", "...."}, 10)) << size;
    }
}

TEST_P(ShapeTest, ComesBackWhenItIsAddedAgain)
{
    show("BitmapShapeRenderer", redSquare + pointXml("size", 10, 10));
    // This reference keeps the component alive between its removal and its return. Its view is
    // given up on removal and made anew on return.
    const Ref<DisplayObjectRendererG2D> shape = &renderer();
    entity->removeComponent(shape.get());
    EXPECT_EQ(ResourceTextureManagerG2D::viewCount(), 0U);
    entity->addComponent(shape, "Renderer");
    EXPECT_THAT(nextPicture(), Shows({"R."}, 10));
}

TEST_F(OneRendererTest, EqualShapesShareATextureUntilOneChanges)
{
    const std::string fields = redSquare + pointXml("size", 10, 10);
    spawn("BitmapShapeRendererG2D", fields);
    show("BitmapShapeRendererG2D", fields, pointXml("position", 10, 0));
    // Both shapes have the same fields and differ just in position, which is not part of what a
    // texture is shared by.
    EXPECT_EQ(ResourceTextureManagerG2D::textureCount(), 1U);
    set(entity, "@Renderer.fillColor", 0x00FF00);
    // The changed shape moves to a texture of its own. Repainting the shared one would have turned
    // the first square green too.
    EXPECT_THAT(nextPicture(), Shows({"RG."}, 10));
    EXPECT_EQ(ResourceTextureManagerG2D::viewCount(), 2U);
}

TEST_F(OneRendererTest, AVectorShapeIsCentredAndOutlinedAndComplainsOfBeingNothing)
{
    show("SimpleShapeRenderer", redSquare + "<radius>15</radius><lineSize>10</lineSize>",
         pointXml("position", 20, 20));
    // The outline straddles the edge: 5 pixels on either side of the radius 15 reach 20 from the
    // centre, so green covers 0 to 40 and red 10 to 30.
    EXPECT_THAT(nextPicture(), Shows({"GGGG", "GRRG", "GRRG", "GGGG"}, 10));
    set(entity, "@Renderer.isSquare", false);
    frame();
    EXPECT_THAT(nextPicture(), HasPixel(20, 20, colors::black));
    expectProblems("Neither square nor circle, what am I?");
}

} // namespace
} // namespace dve::test
