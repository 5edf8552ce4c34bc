/*
 * Tests how ResourceManager shares, fetches, answers for, reloads and unloads resources, and how
 * failures are worded. The fixture's request appends a tagged "+" or "-" to outcomes when its
 * callback runs, so comparing that string checks which callers were answered and in what order.
 * Files are served through assets or registered by embed, and frames or ticks have to run before
 * answers appear. LoadFailureTest repeats two tests over a table of broken files in the
 * development and shipping configurations, reading from a real temporary folder instead.
 */
#include "engine/resource/ResourceManager.h"

#include "engine/resource/DataResource.h"
#include "engine/resource/ImageResource.h"
#include "engine/resource/JSONResource.h"
#include "engine/resource/MP3Resource.h"
#include "engine/resource/WAVResource.h"
#include "engine/resource/XMLResource.h"
#include "engine/resource/provider/EmbeddedResourceProvider.h"
#include "engine/resource/provider/FetchQueueResourceProvider.h"
#include "platform/display/ImageCodec.h"
#include "support/EngineTest.h"
#include "support/SoundFiles.h"
#include "support/TemporaryFolder.h"

namespace dve::test {
namespace {

using namespace testing;

const Class& dataKind = classOf<DataResource>();

class ResourceManagerTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Requests bytes, and notes the outcome as "+tag" or "-tag".
    Ref<DataResource> request(const std::string& name, const std::string& tag = {}, bool force = false,
                              const std::string& location = {})
    {
        // The captures copy tag, since the callbacks run on a later frame, after the caller's
        // string may be gone.
        return manager.load<DataResource>(
            name, [=, this] { outcomes += "+" + tag; }, [=, this] { outcomes += "-" + tag; }, force,
            location);
    }

    // Registers the content directly with the provider, so a later request finds it without any
    // file being served.
    static void embed(const std::string& name, std::string_view content)
    {
        EmbeddedResourceProvider::instance().registerResource(name, dataKind,
                                                              makeRef<ByteArray>(toBytes(content)));
    }

    std::string takeOutcomes() { return std::exchange(outcomes, {}); }

    ResourceManager& manager = DVE::resourceManager();
    std::string outcomes;
};

TEST_F(ResourceManagerTest, RequestsShareOneResourceAndAreNeverAnsweredInsideTheCall)
{
    assets.serve("Font.fnt", "glyphs");
    // Names that differ only in case share one resource: it keeps the first spelling, counts both
    // requests, and is keyed by the lowercased name plus the class, as in "font.fnt[class
    // DataResource]".
    const auto font = request("Font.fnt", "a");
    EXPECT_EQ(request("FONT.FNT", "b"), font);
    EXPECT_EQ(font->filename(), "Font.fnt");
    EXPECT_EQ(font->referenceCount(), 2);
    EXPECT_EQ(manager.getResourceById("font.fnt[class DataResource]"), font);
    EXPECT_FALSE(manager.isLoaded("Font.fnt", dataKind));

    // With time stopped, a finished fetch still answers its waiters on the next frame. A request
    // for a resource that is already loaded is answered on a tick instead, so "c" stays silent
    // until the scale is 1 again.
    loop().setTimeScale(0);
    frame();
    EXPECT_EQ(takeOutcomes(), "+a+b");
    request("Font.fnt", "c");
    ticks(2);
    EXPECT_EQ(takeOutcomes(), "");
    loop().setTimeScale(1);
    ticks();
    EXPECT_EQ(takeOutcomes(), "+c");
    EXPECT_EQ(manager.resourceList()->at(0).object()->getMember("resourceType"),
              Value("com.dorvik.engine.resource::DataResource"));
}

TEST_F(ResourceManagerTest, OneCallersErrorOrEndDoesNotAffectTheOthers)
{
    assets.serve("a", "content");
    // The throwing callback comes first, so the request without a tag proves that later callers
    // are still answered; the error goes to the reports.
    manager.load<DataResource>("a", [] { throw Error("callback"); });
    // The owner is a temporary that dies at the end of this statement, so its callback must be
    // dropped.
    manager.load<DataResource>("a", {makeRef<Object>().get(), [] { ADD_FAILURE(); }});
    request("a");
    frame();
    EXPECT_EQ(outcomes, "+");
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("callback")));
}

TEST_F(ResourceManagerTest, TheResolutionMarkerChoosesTheFileButNotTheName)
{
    // At scale 1 the marker and its dash vanish from the file name; at 2, "{@}-sky.bin" is read
    // from "@x2-sky.bin". The resource is called sky.bin in each case.
    const std::pair<double, const char*> cases[] = {
        {1, "sky.bin"}, {2, "@x2-sky.bin"}, {1.5, "@x1.5-sky.bin"}};
    for (const auto& [scale, file] : cases) {
        // The file holds its own name, so the loaded content tells which file was read.
        assets.serve(file, file);
        ResourceManager::setScaleFactor(scale);
        // Forced because the three rounds share the name sky.bin and would otherwise get the first
        // round's content.
        const auto sky = request("{@}-sky.bin", "", true);
        frame();
        EXPECT_EQ(sky->filename(), "sky.bin");
        EXPECT_EQ(sky->data()->toString(), file);
    }
}

TEST_F(ResourceManagerTest, TheLocationsExtensionDecidesTheKindOfSoundAndWhetherAnImageIsCompressed)
{
    const auto picture = makeRef<BitmapData>(2, 2);
    assets.serve("Sky.gtex", encodeCompressedTexture(*picture));
    // Only the last part of the path counts: a folder ending in .gtex does not make the PNG inside
    // it compressed.
    assets.serve("old.gtex/Tree.png", encodePng(*picture));
    assets.serve("tone.MP3", toneMp3());
    assets.serve("beep.wav", wavFile(steadySamples(5)));
    // Named .png but located at .gtex, so it stays compressed and has no bitmap.
    const auto sky = manager.load<ImageResource>("Sky.png", {}, {}, false, "./Sky.gtex");
    const auto tree = manager.load<ImageResource>("old.gtex/Tree.png");
    // Asked for as the general SoundResource, without an extension in the name; the location's
    // extension, whatever its case, selects MP3Resource.
    manager.load<SoundResource>("tone", {}, {}, false, "tone.MP3");
    DVE::loadResource("beep.wav", classOf<SoundResource>());
    frame();

    EXPECT_TRUE(sky->isCompressedImage && sky->compressedData() && !sky->bitmapData());
    EXPECT_TRUE(!tree->isCompressedImage && tree->bitmapData());
    EXPECT_TRUE(manager.isLoaded("tone", classOf<MP3Resource>()));
    EXPECT_TRUE(manager.isLoaded("beep.wav", classOf<WAVResource>()));
    // The sound is filed under the concrete kind that was chosen, not the kind that was asked for.
    EXPECT_FALSE(manager.isLoaded("beep.wav", classOf<SoundResource>()));
}

TEST_F(ResourceManagerTest, AFailureStandsUntilAForcedReload)
{
    const auto missing = request("late.bin", "a");
    frame();
    // The file exists from here on, yet unforced requests still get the failed resource; only the
    // forced one makes a new object and reads it.
    assets.serve("late.bin", "here");
    EXPECT_EQ(request("late.bin", "b"), missing);
    EXPECT_EQ(request("late.bin", "b"), missing);
    // Callers that find a remembered failure are answered on a tick, not inside the call.
    ticks();
    EXPECT_NE(request("late.bin", "c", true), missing);
    frame();

    // Each caller hears of the failure, and the log tells it once.
    EXPECT_EQ(outcomes, "-a-b-b+c");
    expectProblems("Resource late.bin failed to load", "load - The resource late.bin has previously failed");
}

TEST_F(ResourceManagerTest, AForcedReloadAnswersEarlierWaitersAndLeavesEarlierContentAlone)
{
    assets.serve("old", "old");
    assets.serve("new", "new");
    const auto first = request("file", "a", false, "old");
    // The first request is still pending, so the reload takes it over: "a" is answered too, and
    // first ends up holding "new".
    request("file", "b", true, "new");
    frame();
    EXPECT_EQ(takeOutcomes(), "+a+b");

    // Now the earlier resource is loaded, so the reload makes a separate object and first keeps
    // its content.
    const auto second = request("file", "c", true, "old");
    frame();
    EXPECT_EQ(first->data()->toString(), "new");
    EXPECT_EQ(second->data()->toString(), "old");
}

TEST_F(ResourceManagerTest, TheLastUnloadDisposesOfAFetchedResourceButNotOfAnEmbeddedOne)
{
    assets.serve("a.png", encodePng(*makeRef<BitmapData>(2, 2)));
    // Two requests need two unloads. The bitmap survives the first and is released by the second,
    // whose different case still matches; a third finds nothing and is logged.
    const auto fetched = manager.load<ImageResource>("a.png");
    manager.load<ImageResource>("a.png");
    frame();
    manager.unload("a.png", classOf<ImageResource>());
    EXPECT_TRUE(fetched->bitmapData());
    manager.unload("A.png", classOf<ImageResource>());
    EXPECT_FALSE(fetched->bitmapData());
    manager.unload("a.png", classOf<ImageResource>());
    expectProblems("Unload - The resource from file a.png of type [class ImageResource] is not loaded.");

    // Unloaded before its file arrives, the resource must not be filled in afterwards, so it stays
    // pending after the frame.
    const auto abandoned = manager.load<ImageResource>("a.png");
    manager.unload("a.png", classOf<ImageResource>());
    frame();
    EXPECT_TRUE(abandoned->isPending());

    embed("b", "first");
    // A second registration under the same name and kind is logged and ignored, so the content
    // remains "first".
    embed("b", "second");
    expectProblems("A resource from file b has already been embedded.");
    const auto embedded = request("b");
    manager.unload("b", dataKind);
    // Unlike a fetched resource, an embedded one outlives its last unload, and the same object is
    // handed out again.
    EXPECT_EQ(request("b"), embedded);
    EXPECT_EQ(embedded->data()->toString(), "first");
    // The third argument also removes the resource from the provider, which then no longer knows
    // it.
    manager.unload("b", dataKind, true);
    EXPECT_FALSE(EmbeddedResourceProvider::instance().isResourceKnown("b", dataKind));
}

/// Shares its short name, and so its keys, with the engine's kind.
class OtherDataResource final : public Resource {
    DVE_CLASS(OtherDataResource)
};

// Keys use only the part after the last dot, so for "inside" both kinds arrive at "inside[class
// DataResource]".
void OtherDataResource::describe(ClassBuilder<OtherDataResource>& type)
{
    type.named("other.DataResource").extends<Resource>();
}

TEST_F(ResourceManagerTest, BadRequestsGiveNoResource)
{
    // An empty name gives null and calls neither callback, so "empty" is absent from the outcomes
    // below.
    EXPECT_FALSE(request("", "empty"));
    EXPECT_THROW(manager.load("a", classOf<Array>()), TypeError);

    embed("inside", "");
    request("inside", "inside");
    // The shared key finds the embedded DataResource, which is not of the requested kind: the
    // result is null, and the failure callback follows on a tick.
    EXPECT_FALSE(manager.load<OtherDataResource>("inside", {}, [this] { outcomes += "-clash"; }));

    manager.onlyLoadEmbeddedResources = true;
    manager.onEmbeddedFail = [this](const std::string& name) { outcomes += "!" + name; };
    EXPECT_FALSE(request("outside", "outside"));
    // onEmbeddedFail runs inside the call, while the ordinary failure callback waits for the tick,
    // so only "!outside" has been noted by now.
    EXPECT_EQ(takeOutcomes(), "!outside");
    ticks();

    EXPECT_EQ(outcomes, "+inside-clash-outside");
    // Only "inside" is listed; refused requests leave no entry behind.
    EXPECT_EQ(manager.resourceList()->length(), 1U);
    expectProblems("Cannot load a [class DataResource] with empty filename.",
                   "is of type com.dorvik.engine.resource::DataResource rather than the specified",
                   "Resource outside failed", "'outside' was not loaded because it was not embedded");
}

TEST_F(ResourceManagerTest, PhasesArePreloadedInTurnAndTheLastProviderThatKnowsAResourceServesIt)
{
    for (const char* file : {"a", "b", "c"})
        assets.serve(file, "preloaded");
    // Makes "a" known to two providers. The one created next is registered later and so takes
    // precedence, which is why "a" reads "preloaded" at the end.
    embed("a", "embedded");
    const auto provider = makeRef<FetchQueueResourceProvider>("phases");
    // The provider registered itself when it was made, so this second registration is the one that
    // gets logged.
    manager.registerResourceProvider(provider);
    expectProblems("'[object FetchQueueResourceProvider]' twice. Ignoring...");

    // The entry with the empty name is dropped, so phase one has three steps, and the missing file
    // still counts as one: 1/3, 2/3 and 3/3 give 33%, 67% and 100%. An entry with its own id is
    // still found by file name.
    const std::vector<FetchQueueResourceProvider::PhaseList> phases = {
        {{"a", &dataKind}, {"missing", &dataKind}, {"b", &dataKind, "own id"}, {"", &dataKind}},
        {{"c", &dataKind}},
        {}};
    provider->load([this](int phase) { outcomes += fmt::format("done {}, ", phase); },
                   [this](int, int percent) { outcomes += fmt::format("{}%, ", percent); },
                   [&](int phase) { return phases.at(phase - 1); });
    frames(4);

    EXPECT_EQ(takeOutcomes(), "33%, 67%, 100%, done 1, 100%, done 2, ");
    for (const char* file : {"a", "b", "c"})
        EXPECT_EQ(request(file)->data()->toString(), "preloaded");
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("missing")));
}

struct LoadFailure {
    const Class* kind;
    /// Within the asset folder; the resource is named otherwise.
    std::string location;
    /// What the location holds: "missing", "folder", or the file's content.
    std::string content;
    /// What is wrong, where {} is the path at which the file was looked for.
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the row's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const LoadFailure& row, std::ostream* out)
{
    *out << row.location << " holding " << row.content;
}

/// Each failure is told on one line that names the file and what is wrong with it: the log's line, whose lead
/// names the resource as it was asked for, or in the shipping game, which has no log, the line alone.
class LoadFailureTest : public ResourceManagerTest,
                        public WithParamInterface<std::tuple<EngineRig::Configuration, LoadFailure>> {
protected:
    // GetParam is static and may be called before the parameter base is constructed. The path is
    // set in the body because folder, being a member, exists only once the base is done.
    LoadFailureTest() : ResourceManagerTest(std::get<0>(GetParam())) { assets.path = folder.path(); }

    /// Lays the row's file where it is looked for, and gives what the failure says is wrong with it.
    std::string layFile() const
    {
        const auto& [kind, location, content, error] = std::get<1>(GetParam());
        if (content == "folder")
            std::filesystem::create_directories(folder.path() / location);
        else if (content != "missing")
            folder.write(location, content);
        // Messages show the path without "./", so "./Sky.gtex" is expected as Sky.gtex directly
        // inside the folder.
        const std::filesystem::path place =
            folder.path() / std::filesystem::path(location).lexically_normal();
        // The pattern comes from the table and is no compile-time constant, hence fmt::runtime.
        return fmt::format(fmt::runtime(error), place.string());
    }

    /// The shipping game reports the line, where the other logs it with a lead.
    void expectSaid(const std::string& said, const std::string& lead)
    {
        if (std::get<0>(GetParam()) == Configuration::Shipping)
            EXPECT_THAT(takeReports(), ElementsAre(StartsWith(said)));
        else
            expectProblems(lead + said);
    }

    TemporaryFolder folder;
};

TEST_P(LoadFailureTest, SaysWhereTheFileWasLookedForAndWhatIsWrongWithIt)
{
    const LoadFailure& row = std::get<1>(GetParam());
    const std::string said = layFile();
    // The name is the same for each row and differs from the location, so finding the location in
    // the message shows which of the two is reported.
    manager.load(
        "Sky.png", *row.kind, {}, [this] { outcomes += "-"; }, false, row.location);
    frames(2);

    EXPECT_EQ(takeOutcomes(), "-");
    expectSaid(said, fmt::format("Load - Resource {} failed to load with error: ", row.location));
}

TEST_P(LoadFailureTest, AFileThatAFileNamesIsSaidOnceWhereItIsFirstNamed)
{
    const LoadFailure& row = std::get<1>(GetParam());
    const std::string said = layFile();
    const std::string field =
        fmt::format(R"(<file type="{}" filename="{}"/>)", row.kind->name(), row.location);
    // The second field is on the next line.
    build(fmt::format(
        "<entity name='A'><component type='DataComponent' name='Data'>\n{}\n{}</component></entity>", field,
        field));
    frames(2);

    expectSaid(fmt::format("line 2, entity A: the file {} cannot be loaded: {}", row.location, said),
               "deserialize - ");
}

// Two configurations times ten rows give 20 runs of each of the two tests. In the content column,
// "missing" and "folder" are instructions to layFile, and an empty string lays an empty file.
INSTANTIATE_TEST_SUITE_P(
    , LoadFailureTest,
    Combine(Values(EngineRig::Configuration::Development, EngineRig::Configuration::Shipping),
            Values(LoadFailure{&classOf<XMLResource>(), "levels/a.xml", "missing",
                               "Cannot read {}: No such file or directory"},
                   LoadFailure{&classOf<XMLResource>(), "levels/a.xml", "", "The file {} is empty."},
                   LoadFailure{&classOf<XMLResource>(), "levels/a.xml", "<a",
                               "Cannot decode {}: Malformed XML in line 1: Error parsing start element tag."},
                   LoadFailure{&classOf<JSONResource>(), "./a.json", "{", "Cannot decode {}: Malformed JSON"},
                   LoadFailure{&classOf<ImageResource>(), "./Sky.gtex", "", "The file {} is empty."},
                   LoadFailure{&classOf<ImageResource>(), "./Sky.gtex", "folder",
                               "Cannot read {}: Not a regular file"},
                   LoadFailure{&classOf<ImageResource>(), "./Front.png", "{<garbage",
                               "Cannot decode {}: The file is not a PNG, JPEG or GIF image."},
                   LoadFailure{&classOf<MP3Resource>(), "./tone.mp3", "{<garbage",
                               "Cannot decode {}: Malformed MP3"},
                   LoadFailure{&classOf<WAVResource>(), "./beep.wav", "{<garbage",
                               "Cannot decode {}: Malformed WAV"},
                   LoadFailure{&classOf<DataResource>(), "./score.fnt", "", "The file {} is empty."})));

} // namespace
} // namespace dve::test
