/*
 * Tests single resources by handing content straight to initialize, mostly without the manager,
 * and checking the resulting events, content and messages. The fixture's watched makes a resource
 * whose loaded, failed and updated events each add an initial to the shared events string, so
 * "LUF" reads as a load, an update and a failure. Most content is judged within the call, but
 * encoded images need a frame and sounds fetch their own file, so those tests run the loop before
 * they look.
 */
#include "engine/resource/DataResource.h"
#include "engine/resource/ImageResource.h"
#include "engine/resource/JSONResource.h"
#include "engine/resource/MP3Resource.h"
#include "engine/resource/WAVResource.h"
#include "engine/resource/XMLResource.h"
#include "platform/display/ImageCodec.h"
#include "platform/display/Sprite.h"
#include "support/EngineTest.h"
#include "support/SoundFiles.h"

namespace dve::test {
namespace {

using namespace testing;

// The inherited constructor lets a derived fixture choose another configuration.
class ResourceTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    // Several watched resources in one test write to the same string, so it shows their events in
    // order but not whose they are.
    template <class Kind>
    Ref<Kind> watched()
    {
        const auto resource = makeRef<Kind>();
        for (const Name type :
             {ResourceEvent::LOADED_EVENT, ResourceEvent::FAILED_EVENT, ResourceEvent::UPDATED_EVENT})
            resource->addEventListener(type, [this, type] { events += type.str().front(); });
        return resource;
    }

    static Ref<ByteArray> buffer(std::string_view text) { return makeRef<ByteArray>(toBytes(text)); }

    /// The initials of the events: Loaded, Failed, Updated.
    std::string events;
};

TEST_F(ResourceTest, EventsFollowTheStateAndAFailureIsRemembered)
{
    const auto data = watched<DataResource>();
    data->setFilename("a.bin");
    // A filename can be set only once: this is logged, and the failure message further down still
    // says a.bin.
    data->setFilename("b.bin");
    const auto first = buffer("one");
    data->initialize(first);
    // Replacing loaded content is an update, and it empties the buffer that was held before, so
    // first drops to length 0.
    data->initialize(buffer("two"));
    EXPECT_EQ(first->length(), 0U);
    data->initialize(42);
    EXPECT_FALSE(data->isLoaded());
    // The failure ended the loaded state, so this counts as a load and not an update, giving
    // "LUFL". didFail stays true even so.
    data->initialize(buffer("three"));

    EXPECT_EQ(events, "LUFL");
    EXPECT_TRUE(data->isLoaded() && data->didFail());
    expectProblems(
        "Can't change the filename", "can only handle byte buffers",
        "Load - Resource a.bin failed to load with error: Got false from onContentReady - the data "
        "wasn't accepted.");
}

TEST_F(ResourceTest, AListenersErrorDoesNotFailTheResource)
{
    const auto data = watched<DataResource>();
    data->addEventListener(ResourceEvent::LOADED_EVENT, [] { throw Error("listener"); });
    data->initialize(buffer("fine"));

    EXPECT_EQ(events, "L");
    EXPECT_FALSE(data->didFail());
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("listener")));
}

TEST_F(ResourceTest, ContentThatIsHandedOverAgainIsNotEmptied)
{
    const auto data = makeRef<DataResource>();
    data->initialize(buffer("kept"));
    // Old content is emptied when it is replaced, so a resource handed its own buffer has to
    // notice that old and new are the same object.
    data->initialize(data->data());
    EXPECT_EQ(data->data()->toString(), "kept");

    const auto image = makeRef<ImageResource>();
    const auto pixels = makeRef<BitmapData>(2, 2);
    image->initialize(pixels);
    image->initialize(image->image());
    EXPECT_EQ(pixels->width(), 2);
    // A different bitmap does release the old one, whose width becomes 0.
    image->initialize(makeRef<BitmapData>(1, 1));
    EXPECT_EQ(pixels->width(), 0);
}

TEST_F(ResourceTest, XmlComesFromBytesOrTextAndAParseErrorIsFinal)
{
    const auto xml = watched<XMLResource>();
    // The text starts with the UTF-8 byte order mark, which must not reach the parser as content.
    xml->initialize(buffer("\xEF\xBB\xBF<bytes/>"));
    EXPECT_EQ(xml->XMLData().name(), "bytes");
    // Content of the wrong type fails but can be recovered from, as the next load shows. After the
    // parse error at "<open>", even well-formed XML is refused, hence "LFLFF".
    xml->initialize(makeRef<BitmapData>(1, 1));
    xml->initialize("<text/>");
    EXPECT_EQ(xml->XMLData().name(), "text");
    xml->initialize("<open>");
    xml->initialize("<fine/>");

    EXPECT_EQ(events, "LFLFF");
    EXPECT_THAT(takeMessages(), ElementsAre(StartsWith("Got type error parsing XML: ")));
    // The failure says what is wrong with the content; once the resource has refused, it refuses.
    expectProblems("neither bytes nor text", "Malformed XML in line 1", "Got false");
}

TEST_F(ResourceTest, JsonNullLoadsAndAParseErrorIsFinal)
{
    const auto json = watched<JSONResource>();
    // A JSON null is a loaded value, which is why the next content raises an update and not a
    // load.
    json->initialize("null");
    json->initialize(buffer("[7]"));
    EXPECT_EQ(json->jsonData().as<Array>()->at(0), Value(7));
    EXPECT_EQ(json->jsonString(), "[7]");
    // A null argument counts as malformed JSON, and from then on the valid "1" is refused as well.
    json->initialize(nullptr);
    json->initialize("1");

    EXPECT_EQ(events, "LUFF");
    EXPECT_THAT(takeMessages(), ElementsAre(StartsWith("Got type error parsing JSON Object: ")));
    expectProblems("Malformed JSON in line 1", "Got false");
}

TEST_F(ResourceTest, EncodedImagesAreDecodedBeforeTheNextFrameUnlessCompressedOrDisposedOf)
{
    const Bytes png = encodePng(*makeRef<BitmapData>(3, 2));
    const auto decoded = watched<ImageResource>();
    const auto disposed = watched<ImageResource>();
    const auto corrupt = watched<ImageResource>();
    decoded->initialize(makeRef<ByteArray>(png));
    disposed->initialize(makeRef<ByteArray>(png));
    corrupt->initialize(buffer("not a picture"));
    // Disposing before the frame cancels the pending decode, so this resource adds neither an L
    // nor an F.
    disposed->dispose();
    // An unsupported type throws at once and leaves the decode already under way intact: decoded
    // still ends up 3 wide.
    EXPECT_THROW(decoded->initialize("text"), TypeError);
    EXPECT_EQ(events, "");
    frame();
    EXPECT_EQ(events, "LF");
    EXPECT_EQ(decoded->bitmapData()->width(), 3);
    expectProblems("failed to load");

    const auto compressed = makeRef<ImageResource>();
    // Has to be set before initialize; the bytes are then kept as they are, even though they hold
    // a PNG that could be decoded.
    compressed->isCompressedImage = true;
    compressed->initialize(makeRef<ByteArray>(png));
    EXPECT_EQ(compressed->compressedData()->bytes, png);
    EXPECT_FALSE(compressed->bitmapData());
}

TEST_F(ResourceTest, ADisplayObjectIsDrawnWithinItsOwnBounds)
{
    const auto square = makeRef<Bitmap>(makeRef<BitmapData>(4, 3, true, 0xFF00FF00));
    // The child spans x from -10 to -6 inside the sprite. Drawing has to shift by the bounds' left
    // edge, or the 4 by 3 image would miss the square; the sprite's own x of 500 must not matter.
    square->setX(-10);
    const auto sprite = makeRef<Sprite>();
    sprite->addChild(square);
    sprite->setX(500);

    const auto image = makeRef<ImageResource>();
    image->initialize(sprite);
    EXPECT_EQ(image->bitmapData()->rect(), (Rectangle{0, 0, 4, 3}));
    EXPECT_THAT(image->bitmapData()->pixels(), Each(0xFF00FF00));
}

TEST_F(ResourceTest, SoundsFetchForThemselvesAndBadDataEndsTheLoad)
{
    assets.serve("tone.mp3", toneMp3());
    assets.serve("beep.wav", wavFile(steadySamples(20)));
    const auto mp3 = watched<MP3Resource>();
    const auto wav = watched<WAVResource>();
    const auto mismatched = watched<WAVResource>();
    mp3->load("tone.mp3");
    wav->load("beep.wav");
    // MP3 bytes handed to the WAV kind make the one F among the three events.
    mismatched->load("tone.mp3");
    frames(2);

    EXPECT_EQ(events, "LFL");
    EXPECT_EQ(mp3->soundObject()->length(), 100);
    EXPECT_EQ(wav->soundWAVObject()->length(), 20);
    // The general SoundResource has no sound of its own to give, so asking for it throws.
    EXPECT_THROW(makeRef<SoundResource>()->soundObject(), Error);
    expectProblems(fmt::format("Resource tone.mp3 failed to load with error: Cannot decode {}: Malformed WAV",
                               (assets.path / "tone.mp3").string()));
}

/// The shipping game has no log, and a failure is told to the player by one line that says what is wrong.
class ShippedResourceTest : public ResourceTest {
protected:
    ShippedResourceTest() : ResourceTest(Configuration::Shipping) {}
};

// Both failures have their own cause, so each gives one report, led by the filename set
// beforehand.
TEST_F(ShippedResourceTest, AFailureIsReportedOnceAndSaysWhatIsWrongWithTheContent)
{
    const auto xml = watched<XMLResource>();
    xml->setFilename("a.xml");
    xml->initialize(makeRef<BitmapData>(1, 1));
    xml->initialize("<open>");
    EXPECT_EQ(events, "FF");
    EXPECT_THAT(
        takeReports(),
        ElementsAre("Resource a.xml failed to load with error: The content is neither bytes nor text.",
                    StartsWith("Resource a.xml failed to load with error: Malformed XML")));
}

} // namespace
} // namespace dve::test
