/*
 * Checks a single renderer without a scene: what its setters accept, how size and scale combine,
 * how values are pulled from other components, and how modifiers and file loads affect its bitmap.
 * Each case starts from a fresh entity with one sprite renderer, and reads the result from the
 * renderer or its display object.
 */
#include "platform/display/ImageCodec.h"
#include "rendering2D/renderers/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"
#include "support/SceneRig.h"

namespace dve::test {
namespace {

using namespace testing;

class RendererTest : public EngineTest {
protected:
    Ref<IEntity> entity = newEntity("Bird");
    Ref<SpriteRenderer> renderer = addComponent<SpriteRenderer>(entity, "Renderer");
};

// Writes straight into the bitmap it is given, so the source stays unchanged only if the renderer
// passes a copy.
class GreenCorner final : public Modifier {
    Ref<BitmapData> modify(const Ref<BitmapData>& data, int, int) override
    {
        data->setPixel32(0, 0, colors::green);
        return data;
    }
};

// Snapping cuts towards zero, so -10.7 becomes -10. The registration point is cut even with
// snapping off, and 270 degrees wrap to -90. An unknown blend mode is reported and the previous
// one kept.
TEST_F(RendererTest, SettersTruncateWrapAndRefuse)
{
    renderer->setPosition({10.7, -10.7});
    EXPECT_EQ(renderer->position(), (Point{10, -10}));
    renderer->snapToNearestPixels = false;
    renderer->setX(10.7);
    renderer->setRegistrationPoint({2.9, -2.9});
    renderer->setRotationOffset(270);
    renderer->setBlendMode("ADD");
    renderer->setBlendMode("Sparkle");

    EXPECT_EQ(renderer->x(), 10.7);
    EXPECT_EQ(renderer->registrationPoint(), (Point{2, -2}));
    EXPECT_EQ(renderer->rotationOffset(), -90);
    EXPECT_EQ(renderer->blendMode(), Name("add"));
    expectProblems("Could not set the blend mode to 'sparkle', because it is not a valid BlendMode");
    EXPECT_THROW(renderer->worldPosition(), Error);
    EXPECT_THROW(renderer->setDisplayObject(nullptr), Error);
}

TEST_F(RendererTest, SizeStretchesThePictureExceptAlongAnAxisWithoutExtent)
{
    renderer->setScale({2, 3});
    renderer->setBitmapData(makeRef<BitmapData>(10, 20));
    // The scale multiplies the stretch from the bitmap's 10 by 20: a size of (5, 40) gives (0.5 *
    // 2, 2 * 3) = (1, 6). A size of (0, 0) counts as none, while a single zero flattens its axis.
    // Without a bitmap there is no extent to stretch, and the plain scale remains.
    const std::pair<std::optional<Point>, Point> cases[] = {
        {std::nullopt, {2, 3}}, {Point{0, 0}, {2, 3}}, {Point{100, 0}, {20, 0}}, {Point{5, 40}, {1, 6}}};
    for (const auto& [size, scale] : cases) {
        renderer->setSize(size);
        EXPECT_EQ(renderer->combinedScale(), scale);
    }
    renderer->setBitmapData(nullptr);
    EXPECT_EQ(renderer->combinedScale(), (Point{2, 3}));
}

TEST_F(RendererTest, PulledValuesOfTheWrongKindAreIgnoredOrCountAsZero)
{
    const auto pulled = build(R"(<entity>
        <component type="DataComponent" name="D"><word>screen</word><number type="int">4</number></component>
        <component type="BitmapRenderer" name="R"><x>3</x><rotation>30</rotation>
            <positionProperty>@D.number</positionProperty><rotationProperty>@D.word</rotationProperty>
            <alphaProperty>@D.word</alphaProperty><blendModeProperty>@D.word</blendModeProperty>
            <zIndexProperty>@D.number</zIndexProperty></component></entity>)");
    auto& shown = componentOf<BitmapRenderer>(pulled, "R");
    frame();
    EXPECT_EQ(shown.zIndex(), 0) << "Nothing is pulled while there is nothing to show.";

    shown.setBitmapData(makeRef<BitmapData>(1, 1));
    frame();
    EXPECT_EQ(shown.zIndex(), 4);
    // A number is no point, so the position keeps its x of 3. A word counts as zero for the
    // rotation, which replaces the 30 degrees, and for the alpha, which hides the object.
    EXPECT_EQ(shown.displayObject()->matrix(), Matrix{.tx = 3});
    EXPECT_EQ(shown.displayObject()->blendMode(), Name("screen"));
    EXPECT_FALSE(shown.displayObject()->visible());
}

TEST_F(RendererTest, ModifiersRunOverACopyWhichIsWhatGetsCopiedOut)
{
    const auto source = bitmapOf({"RR"});
    renderer->setBitmapData(source);
    renderer->setModifiers({makeRef<Modifier>(), makeRef<GreenCorner>()});
    const auto target = bitmapOf({"BBB"});
    renderer->drawPixels({.tx = 1}, *target);
    EXPECT_THAT(target, Shows({"BGR"}));
    EXPECT_THAT(source, Shows({"RR"}));

    // Pixels can be copied directly while the matrix just moves the picture; scaling or
    // transparency rules that out.
    EXPECT_TRUE(renderer->isPixelPathActive({.tx = 1}));
    EXPECT_FALSE(renderer->isPixelPathActive({.a = 2}));
    renderer->setAlpha(0.5);
    EXPECT_FALSE(renderer->isPixelPathActive({}));
}

TEST_F(RendererTest, ShowsTheFileThatIsNamedNowAndKeepsItWhenTheNextFails)
{
    assets.serve("slow.png", encodePng(*bitmapOf({"R"})));
    provideImage("ready.png", bitmapOf({"G"}));
    renderer->setFileName("slow.png");
    EXPECT_TRUE(renderer->loading());
    // The first file is still on its way. When it arrives during the ticks, it must not replace
    // the picture of the file named last.
    renderer->setFileName("ready.png");
    ticks(5);
    EXPECT_THAT(Ref(renderer->bitmapData()), Shows({"G"}));

    // The renderer is still bound to this file and takes its new contents; the failed load
    // afterwards leaves them showing.
    provideImage("ready.png", bitmapOf({"B"}));
    renderer->setFileName("missing.png");
    ticks(5);
    EXPECT_TRUE(renderer->failed());
    EXPECT_THAT(Ref(renderer->bitmapData()), Shows({"B"}));
    EXPECT_THAT(takeProblems(), Contains(HasSubstr("missing.png")));
    takeReports();

    renderer->setFileName("");
    EXPECT_EQ(renderer->bitmapData(), nullptr);
}

TEST_F(RendererTest, RemovalCancelsALoadAndAddingStartsItAgain)
{
    assets.serve("slow.png", encodePng(*bitmapOf({"R"})));
    renderer->setFileName("slow.png");
    entity->removeComponent(renderer);
    ticks(5);
    EXPECT_EQ(renderer->resource(), nullptr);

    entity->addComponent(renderer, "Renderer");
    // No tick is needed here: the file had the five ticks above to arrive, although the removed
    // renderer took no notice of it.
    EXPECT_TRUE(renderer->loaded());
    EXPECT_NE(renderer->bitmapData(), nullptr);
}

} // namespace
} // namespace dve::test
