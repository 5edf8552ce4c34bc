/*
 * Builds small trees of sprites and bitmaps and checks their geometry, hit testing, access by
 * member name and vector drawing. Most tests need no stage: a tree hangs from a plain Sprite, and
 * its numbers follow from multiplying the matrices from child to parent. The Graphics tests
 * compare the bounds a drawing reports with the pixels it leaves on a BitmapData.
 */
#include "Boxes.h"
#include "foundation/reflection/ClassRegistry.h"
#include "platform/PlatformTypes.h"
#include "platform/display/Bitmap.h"
#include "support/Pixels.h"

namespace dve::test {
namespace {

TEST(DisplayObject, BoundsAndPointsFollowTheTree)
{
    const auto root = makeRef<Sprite>();
    const auto layer = makeRef<Sprite>();
    root->addChild(layer);
    layer->setMatrix(Matrix().scale(2, 2).translate(100, 0));
    const auto box = addBox(*layer, {10, 10, 30, 20});
    // An empty sprite has no bounds. Counted as a point it would pull the layer's bounds out to
    // its origin at (100, 0).
    layer->addChild(makeRef<Sprite>());
    const auto other = addBox(*root, {5, 5, 1, 1});

    EXPECT_EQ(box->getBounds(box.get()), (Rectangle{0, 0, 30, 20}));
    // The box's corner (10, 10) becomes (10 * 2 + 100, 10 * 2) = (120, 20), and its size doubles.
    // Seen from `other`, which lies at (5, 5), that is (115, 15).
    EXPECT_EQ(layer->getBounds(root.get()), (Rectangle{120, 20, 60, 40}));
    EXPECT_EQ(box->getBounds(other.get()), (Rectangle{115, 15, 60, 40}));
    EXPECT_EQ(box->localToGlobal({1, 1}), (Point{122, 22}));
    EXPECT_EQ(box->globalToLocal({122, 22}), (Point{1, 1}));

    box->setWidth(15);
    EXPECT_EQ(layer->width(), 30);
    // A scale of 0 leaves the layer's matrix without an inverse. Bounds within the layer must
    // still come out right, and a point on the collapsed line, x = 100, must miss instead of
    // dividing by zero.
    layer->setScaleX(0);
    EXPECT_EQ(box->getBounds(layer.get()), (Rectangle{10, 10, 15, 20}));
    EXPECT_FALSE(box->hitTestPoint({100, 30}));
}

TEST(DisplayObject, SettingAScaleKeepsRotationAndMirroring)
{
    const auto sprite = makeRef<Sprite>();
    sprite->setRotation(30);
    // A scale of 0 wipes the rotation out of the matrix's first column, so it has to be remembered
    // elsewhere. Back at 2, b is 2 * sin(30°) = 1.
    sprite->setScaleX(0);
    sprite->setScaleX(2);
    EXPECT_NEAR(sprite->matrix().b, 1, 1e-12);

    // This matrix could also be read as a half turn with y mirrored. The setters must take it as x
    // mirrored, or a scale of -1 would come out as 1.
    sprite->setMatrix(Matrix().scale(-3, 3));
    sprite->setScaleX(-1);
    sprite->setScaleY(1);
    EXPECT_EQ(sprite->matrix(), Matrix().scale(-1, 1));
}

TEST(DisplayObject, HitsFollowShapesAndAreListedFromBackToFront)
{
    const auto root = makeRef<Sprite>();
    const auto disc = makeRef<Sprite>();
    // With alpha 0 the disc cannot be seen, but it can still be hit.
    disc->graphics().beginFill(0, 0);
    disc->graphics().drawCircle({10, 10}, 10);
    const auto bitmap = makeRef<Bitmap>(makeRef<BitmapData>(20, 20));
    root->addChild(disc);
    root->addChild(bitmap);
    root->setChildIndex(bitmap, 0);
    addBox(*root, {0, 0, 20, 20})->setVisible(false);

    EXPECT_TRUE(disc->hitTestPoint({10, 1}));
    // Inside the disc's bounding box, but about 12.7 from its centre, where the radius is 10.
    EXPECT_FALSE(disc->hitTestPoint({1, 1}));
    EXPECT_THAT(root->getObjectsUnderPoint({10, 10}), testing::ElementsAre(bitmap, disc));
    EXPECT_THAT(root->getObjectsUnderPoint({1, 1}), testing::ElementsAre(bitmap));
}

TEST(DisplayObject, DataReachesItByName)
{
    ClassRegistry registry;
    registerPlatformTypes(registry);
    EXPECT_EQ(registry.find("DisplayObject"), &classOf<DisplayObject>());

    const auto bitmap = makeRef<Bitmap>(makeRef<BitmapData>(10, 10));
    // Text is converted to the member's number. The width goes through its setter as well: 30 on a
    // bitmap 10 pixels wide makes scaleX 3.
    bitmap->setMember("alpha", "0.25");
    bitmap->setMember("width", 30);
    EXPECT_EQ(bitmap->alpha(), 0.25);
    EXPECT_EQ(bitmap->getMember("scaleX"), Value(3));
}

TEST(Graphics, LinesLieAboveFillsAndCountInTheBounds)
{
    const auto sprite = makeRef<Sprite>();
    Graphics& graphics = sprite->graphics();
    graphics.lineStyle(4, 0x00FF00);
    graphics.beginFill(0xFF0000, 0.5);
    graphics.drawRect({4, 4, 12, 12});
    graphics.endFill();
    const auto target = makeRef<BitmapData>(20, 20, true, 0);
    target->draw(*sprite);
    // Half of the line's width of 4 lies outside the rectangle, which widens 4 to 16 into 2 to 18.
    // The inner half covers the fill, so pixel (5, 10) is pure green.
    EXPECT_EQ(graphics.bounds(), (Rectangle{2, 2, 16, 16}));
    EXPECT_EQ(inkBounds(*target), graphics.bounds());
    EXPECT_EQ(target->getPixel32(5, 10), 0xFF00FF00);
    EXPECT_THAT(target, HasPixel(10, 10, 0x80FF0000));

    graphics.clear();
    graphics.lineStyle(0);
    graphics.moveTo({0, 5});
    graphics.lineTo({10, 5});
    // A line of width 0 adds nothing to the bounds unless they would be flat; then they get a
    // height of 1 around y = 5. Once the curve below gives them height, they run from 5 to 15.
    EXPECT_EQ(graphics.bounds(), (Rectangle{0, 4.5, 10, 1}));
    graphics.curveTo({30, 10}, {10, 15});
    // The curve counts as far as it reaches and not to its control point: halfway, x is 10 / 4 +
    // 30 / 2 + 10 / 4 = 20.
    EXPECT_EQ(graphics.bounds(), (Rectangle{0, 5, 20, 10}));
}

TEST(Graphics, ABitmapFillRepeatsFromItsOffset)
{
    const auto tile = makeRef<BitmapData>(4, 1, false, 0x0000FF);
    tile->setPixel32(0, 0, 0xFF0000);
    const auto sprite = makeRef<Sprite>();
    sprite->graphics().beginBitmapFill(tile, Matrix().translate(1, 0), true);
    sprite->graphics().drawRect({0, 0, 10, 3});
    const auto target = makeRef<BitmapData>(12, 3, true, 0);
    target->draw(*sprite);
    // Moved by 1, the red column falls on x = 1, 5 and 9. At x = 0 the tile has to wrap backwards
    // to its last column, and row 2 shows that a tile one pixel high repeats downwards too.
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(target->getPixel32(x, 2), x >= 10 ? 0 : x % 4 == 1 ? 0xFFFF0000 : 0xFF0000FF) << x;
}

} // namespace
} // namespace dve::test
