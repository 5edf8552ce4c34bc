/*
 * Tests two ways a group of assets reaches the resource manager: a ResourceBundle built from a
 * list of entries, registered at once, and an XML manifest that ExternalResourceManager fetches
 * along with the files it lists. The fixture's load notes callbacks in outcomes as "+" or "-" plus
 * the file name, and outcomesOnceSettled runs the loop, then hands that string over and empties
 * it. Registered assets are known to EmbeddedResourceProvider, so tests look there or ask the
 * manager for them by name. Content has to be served before the frames or ticks that fetch it.
 */
#include "engine/resource/DataResource.h"
#include "engine/resource/ImageResource.h"
#include "engine/resource/JSONResource.h"
#include "engine/resource/ResourceManager.h"
#include "engine/resource/bundle/ExternalResourceManager.h"
#include "engine/resource/bundle/ResourceBundle.h"
#include "engine/resource/provider/EmbeddedResourceProvider.h"
#include "platform/display/ImageCodec.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace dve::test {
namespace {

using namespace testing;

class BundleTest : public EngineTest {
protected:
    Ref<ExternalResourceFile> load(const std::string& name, bool force = false)
    {
        const auto note = [this](const char* sign) {
            // Copies sign, because the callback runs after note has returned and its parameter is
            // gone.
            return [=, this](ExternalResourceFile& file) { outcomes += sign + file.fileName(); };
        };
        return bundles.load(name, note("+"), note("-"), force);
    }

    std::string outcomesOnceSettled()
    {
        // Callbacks arrive on later ticks, so the loop has to run before outcomes is read.
        ticks(3);
        return std::exchange(outcomes, {});
    }

    template <class Kind>
    static bool isEmbedded(const std::string& name)
    {
        return EmbeddedResourceProvider::instance().isResourceKnown(name, classOf<Kind>());
    }

    const Bytes png = encodePng(*makeRef<BitmapData>(3, 2));
    ResourceManager& manager = DVE::resourceManager();
    ExternalResourceManager& bundles = ExternalResourceManager::instance();
    std::string outcomes;
};

// Uses a bare PlatformRig instead of the fixture, so the engine has not been started when the
// calls are made.
TEST(BundleBeforeStartupTest, IsRefused)
{
    const PlatformRig platform;
    EXPECT_THAT([] { makeRef<ResourceBundle>(); }, ThrowsMessage<Error>(HasSubstr("until you have called")));
    EXPECT_THROW(EmbeddedResourceProvider::instance(), Error);
    EXPECT_THAT([] { DVE::addResources(nullptr); }, ThrowsMessage<Error>(HasSubstr("AFTER calling")));
}

TEST_F(BundleTest, EmbeddedAssetsAreLoadedAtOnceAndBadEntriesAreSkipped)
{
    // Has to precede the bundle's construction, since cave.map below names no type and finds
    // JSONResource through its extension.
    ResourceBundle::ExtensionTypes()["map"] = "com.dorvik.engine.resource.JSONResource";
    const auto logo = EmbeddedAsset::ofImage(png);
    // The first four entries are refused for an empty source, an unknown type, a type that is no
    // Resource, and PNG bytes under a .wav name. README has no dot, so its lowercased name stands
    // in as the extension '.readme'; it is logged, yet still registered as a DataResource.
    DVE::addResources(makeRef<ResourceBundle>(std::vector<BundleEntry>{
        {"unmarked", "", logo},
        {"unknown", "a", logo, "com.example.Absent"},
        {"noResource", "b", logo, "Array"},
        {"corrupt", "c.wav", EmbeddedAsset::ofBytes(png)},
        {"logo", "Logo.PNG", logo},
        {"added", "cave.map", "[1]"},
        {"plain", "README", EmbeddedAsset::ofBytes(png)},
    }));

    expectProblems("with the name 'unmarked' has failed to embed properly.",
                   "The resource type 'com.example.Absent' specified for the embedded asset 'a' could not be",
                   "'b' is not a subclass of Resource.",
                   "Could not instantiate resource c.wav due to error:\n",
                   "No resource type specified for extension '.readme'.");
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("c.wav")));
    // Lookup ignores case, while filename keeps the entry's spelling. No frame has run, so the
    // image was decoded during registration.
    const auto image = manager.load<ImageResource>("logo.png");
    EXPECT_EQ(image->filename(), "Logo.PNG");
    EXPECT_EQ(image->embeddedClass(), logo);
    EXPECT_EQ(image->bitmapData()->width(), 3);
    EXPECT_TRUE(manager.load<JSONResource>("cave.map")->isLoaded());
    EXPECT_EQ(manager.load<DataResource>("README")->data()->bytes, png);
}

TEST_F(BundleTest, ABundleFileIsLoadedOnlyOnceItsAssetsAreRegistered)
{
    // An asset is registered under source and fetched from file, relative to the manifest's
    // folder: Wall.png comes from packs/art/wall.png. Without file, source serves as both, as with
    // Sky.gtex.
    assets.serve("packs/Cave.xml", R"(<bundle>
        <asset source="Wall.png" file="art/wall.png"/>
        <asset source="Sky.gtex"/>
        <asset name="nameless"/>
        <asset source="map" type="com.dorvik.engine.resource.JSONResource"/>
        <asset source="map" type="com.example.Absent"/></bundle>)");
    assets.serve("packs/art/wall.png", png);
    assets.serve("packs/Sky.gtex", encodeCompressedTexture(*makeRef<BitmapData>(1, 1)));
    assets.serve("packs/map", "[]");

    EXPECT_FALSE(load(""));
    EXPECT_TRUE(load("packs/Cave.xml"));
    // Refused because packs/Cave.xml is still loading; neither refused request adds to outcomes.
    EXPECT_FALSE(load("other.xml"));
    // Up to five frames may pass, and until the bundle counts as loaded none of them may reveal
    // Wall.png.
    for (int waited = 0; waited < 5 && !bundles.isLoaded("PACKS/cave.xml"); ++waited) {
        EXPECT_FALSE(isEmbedded<ImageResource>("Wall.png"));
        frame();
    }
    EXPECT_EQ(manager.load<ImageResource>("Wall.png")->bitmapData()->width(), 3);
    EXPECT_TRUE(manager.load<ImageResource>("Sky.gtex")->compressedData());
    EXPECT_TRUE(manager.load<JSONResource>("map")->isLoaded());
    expectProblems("with empty filename.", "Can only load one asset file at a time.",
                   "ExternalResourceBundle - A resource in the resource bundle with the name 'nameless'",
                   "The external resource type 'com.example.Absent'");

    // Already loaded, so nothing is fetched again, but the caller is still answered, with the
    // first request's spelling.
    load("packs/cave.xml");
    EXPECT_FALSE(bundles.isLoadingBundle());
    EXPECT_EQ(outcomesOnceSettled(), "+packs/Cave.xml+packs/Cave.xml");
}

TEST_F(BundleTest, UnloadingReleasesEachAssetOnceEvenAfterAForcedReload)
{
    assets.serve("pack", R"(<bundle><asset source="a.fnt"/></bundle>)");
    assets.serve("a.fnt", "glyphs");
    // The forced reload starts inside the first load's success callback, so a.fnt is registered a
    // second time, which is logged as already embedded.
    bundles.load("pack", [this] { load("pack", true); });
    ticks(3);
    EXPECT_EQ(outcomesOnceSettled(), "+pack");
    const auto font = manager.load<DataResource>("a.fnt");
    manager.load<DataResource>("a.fnt");

    bundles.unload("Pack");
    bundles.unload("Pack");
    // Two requests less one release leave 1; the repeated unload is only logged and takes nothing
    // more.
    EXPECT_EQ(font->referenceCount(), 1);
    expectProblems("already been embedded", "Unload - The resource file pack is not loaded.");
}

TEST_F(BundleTest, ABadManifestOrFileFailsTheWholeBundle)
{
    const auto listing = [](const char* file) {
        return fmt::format(R"(<bundle><asset source="good.fnt"/><asset source="x.png" file="{}"/></bundle>)",
                           file);
    };
    const std::pair<std::string, const char*> cases[] = {
        {"<bundle>", "XML"},
        {"<level/>", "root element"},
        {listing("../secret.png"), "inside the bundle"},
        {listing("a/../../secret.png"), "inside the bundle"},
        {listing("/secret.png"), "inside the bundle"},
        {listing("http://127.0.0.1/secret.png"), "inside the bundle"},
        {listing("absent.png"), "absent.png"},
        {listing("good.fnt"), "Cannot decode"},
    };
    // Lies outside pack but does exist, so the "../" cases cannot fail merely for want of a file.
    assets.serve("secret.png", png);
    assets.serve("pack/good.fnt", "glyphs");
    for (const auto& [manifest, cause] : cases) {
        assets.serve("pack/list", manifest);
        // Forced because the previous round's failure is remembered, as the unforced load at the
        // end shows.
        load("pack/list", true);
        EXPECT_EQ(outcomesOnceSettled(), "-pack/list") << manifest;
        EXPECT_THAT(takeReports(), ElementsAre(HasSubstr(cause))) << manifest;
    }
    // good.fnt was listed and readable in six of the manifests, yet nothing is registered unless
    // the whole bundle succeeds.
    EXPECT_FALSE(isEmbedded<DataResource>("good.fnt"));

    load("pack/list");
    EXPECT_EQ(outcomesOnceSettled(), "-pack/list");
    expectProblems("The resource pack/list has previously failed to load");
}

TEST_F(BundleTest, UnloadingDuringTheLoadFreesTheManagerAndTellsTheCaller)
{
    assets.serve("pack", R"(<bundle><asset source="a.fnt"/></bundle>)");
    assets.serve("empty", "<bundle/>");
    load("pack");
    frame();
    bundles.unload("pack");
    // Accepted at once although only one bundle may load at a time, because unloading gave up
    // "pack". A manifest without assets counts as a success.
    load("empty");
    EXPECT_EQ(outcomesOnceSettled(), "-pack+empty");
}

TEST_F(BundleTest, NamesInARemoteManifestArePercentEncoded)
{
    LoopbackServer server;
    // The percent sign becomes %25 and the space %20, so "%2e%2e" stays a literal folder name and
    // does not turn into "..".
    server.answer("/pack/%252e%252e/a%20b.fnt", {.body = "glyphs"});
    const std::string manifest = R"(<bundle><asset source="a.fnt" file="%2e%2e/a b.fnt"/></bundle>)";
    // The slashes in the query must not count towards the manifest's folder, which remains /pack/.
    const auto file = load(server.answer("/pack/list", {.body = manifest}) + "?from=/x/y");
    // Real network traffic takes no fixed number of frames, so this waits on the condition, and
    // stops the test if it is not met.
    ASSERT_TRUE(waitUntil([&] { return !bundles.isLoadingBundle(); }));
    EXPECT_TRUE(file->isLoaded());
}

} // namespace
} // namespace dve::test
