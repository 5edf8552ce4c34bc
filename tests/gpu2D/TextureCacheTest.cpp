/*
 * Covers the cache that hands out views on shared textures, made from bitmaps, image resources and
 * atlases. A view is disposed by its user, and what the texture was made from decides whether it
 * outlives its last view. The tests compare sources by address and read the counts of textures and
 * views, which are shared by the whole cache.
 */
#include "engine/resource/ResourceManager.h"
#include "engine/resource/provider/EmbeddedResourceProvider.h"
#include "gpu2D/ResourceTextureManagerG2D.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"
#include "support/SceneRig.h"

namespace dve::test {
namespace {

using TextureCacheTest = EngineTest;
using Textures = ResourceTextureManagerG2D;

TEST_F(TextureCacheTest, OnlyATextureUnderABitmapGoesWithItsLastView)
{
    const auto bitmap = bitmapOf({"R"});
    const auto image = provideImage("dot.png", bitmapOf({"G"}));
    const std::array views{
        Textures::getTextureForBitmapData(bitmap, "key"), Textures::getTextureForResource(image.get(), true),
        Textures::getTextureForBitmapData(bitmap), Textures::getTextureForBitmapData(bitmap)};
    // The last two views were asked for with the same bitmap and no key, so four views stand on
    // three textures.
    EXPECT_EQ(&views[2]->source(), &views[3]->source());
    for (const auto& view : views) {
        // The count is read before each dispose. It is still 3 for the last view, because that one
        // alone keeps the plain bitmap's texture.
        EXPECT_EQ(Textures::textureCount(), 3);
        view->dispose();
    }
    EXPECT_EQ(Textures::textureCount(), 2);
    EXPECT_EQ(Textures::viewCount(), 0);

    // The key decides, not the bitmap: a different bitmap under the same key gets the texture made
    // first.
    EXPECT_EQ(&Textures::getTextureForBitmapData(bitmapOf({"BB"}), "key")->source(), &views[0]->source());
    // Repeating was asked for when the texture was made, and a later request without it gets that
    // same texture.
    EXPECT_TRUE(Textures::getTextureForResource(image.get())->repeats());
}

TEST_F(TextureCacheTest, NoUsablePixelsGiveNoTexture)
{
    const auto disposed = bitmapOf({"R"});
    disposed->dispose();
    const auto damaged = makeRef<ImageResource>();
    // The resource has no content yet, which gives null here as well.
    EXPECT_EQ(Textures::getTextureForResource(damaged.get()), nullptr);
    damaged->isCompressedImage = true;
    damaged->initialize(makeRef<ByteArray>(toBytes("no texture")));

    EXPECT_EQ(Textures::getTextureAtlasForResource(damaged.get()), nullptr);
    expectProblems("Could not make a texture");
    EXPECT_THAT(takeReports(), testing::ElementsAre(testing::HasSubstr("cannot be used")));
    EXPECT_EQ(Textures::getTextureForResource(nullptr), nullptr);
    EXPECT_EQ(Textures::getTextureForBitmapData(disposed), nullptr);
    EXPECT_EQ(Textures::getTextureByKey("unused"), nullptr);
    // A failed attempt must not leave an empty entry behind.
    EXPECT_EQ(Textures::textureCount(), 0);
}

TEST_F(TextureCacheTest, AnAtlasKeepsItsFirstRegionsUntilItIsDisposed)
{
    const auto image = provideImage("atlas.png", bitmapOf({"RGB"}));
    const auto widthOfRegion = [&](double width) {
        // The atlas is fetched anew each time, so the result shows what the cache remembers
        // between calls.
        const auto atlas = Textures::getTextureAtlasForResource(image.get());
        return Textures::getTextureForAtlasRegion(*atlas, "a", {.area = {0, 0, width, 1}})->width();
    };
    EXPECT_EQ(widthOfRegion(1), 1);
    // Region "a" exists already, so the new area is ignored and the width stays 1. Disposing the
    // atlas forgets its regions, and the next area counts.
    EXPECT_EQ(widthOfRegion(2), 1);
    Textures::getTextureAtlasForResource(image.get())->dispose();
    EXPECT_EQ(widthOfRegion(3), 3);
}

TEST_F(TextureCacheTest, AnEmbeddedImageGivesUpItsPixelsButNotItsSize)
{
    // The asset makes a new bitmap whenever it is asked, which is why the resource can let go of
    // its pixels once the texture exists.
    const auto asset = makeRef<EmbeddedAsset>([] { return Value(bitmapOf({"RG"})); });
    EmbeddedResourceProvider::instance().registerResource("logo.png", classOf<ImageResource>(),
                                                          asset->instantiate(), asset);
    const auto image = DVE::resourceManager().load<ImageResource>("logo.png");
    const auto view = Textures::getTextureForResource(image.get());
    EXPECT_EQ(image->bitmapData(), nullptr);
    EXPECT_EQ(image->size(), (Point{2, 1}));

    Textures::releaseTextures();
    EXPECT_TRUE(view->isDisposed());
    EXPECT_THAT(Textures::getTexturesForResource(image.get()), testing::IsEmpty());
    // The pixels are gone from the resource and the textures are released, yet a texture can be
    // made again through the registered asset.
    EXPECT_EQ(Textures::getTextureForResource(image.get())->size(), (Point{2, 1}));
}

} // namespace
} // namespace dve::test
