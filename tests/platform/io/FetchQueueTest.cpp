/*
 * Loads files and addresses through a FetchQueue and checks the order of its events, the form of
 * the contents and the text of its failures. The fixture writes completions, failures and the
 * final "all" into one list, so a test sees them in the order they were reported. Items are added
 * first and start() sets them off; results then come only with later frames. A frame finishes at
 * most as many local files as the queue has connections, which is why the tests count frames.
 */
#include "platform/io/FetchQueue.h"

#include "foundation/values/ByteArray.h"
#include "platform/display/ImageCodec.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"
#include "support/SoundFiles.h"
#include "support/TemporaryFolder.h"

#include <sys/stat.h>

namespace dve::test {

using namespace testing;

namespace {

class FetchQueueTest : public PlatformTest {
protected:
    FetchQueueTest()
    {
        // Relative locations are looked for in this folder.
        assets.path = folder.path();
        queue->itemCompleted.add([this](const std::string& id) { events.push_back(id); });
        queue->itemFailed.add(
            [this](const std::string&, const std::string& text) { events.push_back(text); });
        queue->completed.add([this] { events.push_back("all"); });
    }

    std::vector<std::string> eventsOfNextFrame()
    {
        frame();
        return std::exchange(events, {});
    }

    TemporaryFolder folder;
    // Two connections, and so two local files to a frame.
    Ref<FetchQueue> queue = makeRef<FetchQueue>("test", 2);
    std::vector<std::string> events;
};

} // namespace

TEST_F(FetchQueueTest, LocalFilesArriveInOrderAsManyToAFrameAsThereAreConnections)
{
    std::vector<double> shares;
    queue->progressed.add([&](double share) { shares.push_back(share); });
    for (const std::string name : {"a", "b", "c", "d"}) {
        folder.write("sub/" + name, "content of " + name);
        queue->add("./sub/" + name, name);
    }
    // Adding alone loads nothing.
    EXPECT_THAT(eventsOfNextFrame(), IsEmpty());

    queue->start();
    // start() reports nothing from inside the call, so a listener added right after it misses
    // nothing.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(eventsOfNextFrame(), ElementsAre("a", "b"));
    EXPECT_THAT(eventsOfNextFrame(), ElementsAre("c", "d", "all"));
    EXPECT_THAT(shares, ElementsAre(0.25, 0.5, 0.75, 1));
    EXPECT_FALSE(queue->isRunning());

    // Taking the content also removes the item, so it can be taken only once.
    EXPECT_EQ(queue->takeContent("c").toString(), "content of c");
    EXPECT_FALSE(queue->contains("c"));
}

TEST_F(FetchQueueTest, ContentComesInTheFormAskedForOrByExtension)
{
    assets.serve("picture.PNG", encodePng(*makeRef<BitmapData>(3, 2)));
    assets.serve("tone.bin", toneMp3());
    // Without a form the extension decides, in capitals too. The extension "bin" would not tell
    // that the file is a sound, so there the form is given.
    queue->add("picture.PNG", "image");
    queue->add("picture.PNG", "raw", FetchQueue::Form::Raw);
    queue->add("tone.bin", "sound", FetchQueue::Form::Sound);
    queue->start();
    // Three items at two to a frame.
    frames(2);

    EXPECT_TRUE(queue->takeContent("image").as<BitmapData>());
    EXPECT_TRUE(queue->takeContent("raw").as<ByteArray>());
    EXPECT_TRUE(queue->takeContent("sound").as<Sound>());
}

TEST_F(FetchQueueTest, EveryKindOfFailureNamesTheFileAndTheQueueStillCompletes)
{
    folder.write("corrupt.png", "not a picture");
    folder.write("empty.gtex", "");
    // Opening a pipe that nobody writes to would block the game; the queue has to notice that it
    // is no regular file.
    mkfifo((folder.path() / "pipe").c_str(), 0600);
    for (const char* location : {"missing.xml", "corrupt.png", "empty.gtex", "pipe", "file:///etc/passwd"})
        queue->add(location, location);
    queue->start();
    // Five items at two to a frame take three frames. A failed item uses a place like any other,
    // and "all" follows the last.
    frames(3);

    // Each names the file where it was looked for.
    const auto place = [&](const char* name) { return (folder.path() / name).string(); };
    EXPECT_THAT(events, ElementsAre(HasSubstr(place("missing.xml") + ": No such file"),
                                    HasSubstr("decode " + place("corrupt.png") + ": "),
                                    "The file " + place("empty.gtex") + " is empty.",
                                    HasSubstr(place("pipe") + ": Not a regular file"), HasSubstr("Only http"),
                                    "all"));
}

TEST_F(FetchQueueTest, RemovedItemsAreNotReportedAndAThrowingListenerStopsNothing)
{
    assets.serve("old", "old");
    assets.serve("new", "new");
    // Joins the fixture's listener on the same signal. Its error ends up in the reports, while the
    // fixture's listener and the final "all" still get their turn.
    queue->itemCompleted.add([] { throw Error("listener"); });
    queue->add("old", "gone");
    queue->add("old", "replaced");
    queue->start();
    // The loads have begun but not been reported: the removed item stays silent, and adding a
    // known id again replaces its item, so only the new content arrives.
    queue->remove("gone");
    queue->add("new", "replaced");

    EXPECT_THAT(eventsOfNextFrame(), ElementsAre("replaced", "all"));
    EXPECT_EQ(queue->takeContent("replaced").toString(), "new");
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("listener")));
}

TEST_F(FetchQueueTest, AddressesAreFetchedOverHttp)
{
    LoopbackServer server;
    queue->add(server.answer("/level.xml", {.body = "<level/>"}), "level");
    // An answer without a body counts as a failure, as an empty file does, and the message gives
    // the address.
    const std::string empty = server.answer("/empty.gtex", {});
    queue->add(empty, "empty");
    queue->start();

    // The answers come over a real connection, so the number of frames is not known in advance.
    ASSERT_TRUE(waitUntil([&] { return !queue->isRunning(); }));
    EXPECT_EQ(queue->takeContent("level").toString(), "<level/>");
    EXPECT_THAT(events, Contains(fmt::format("The file {} is empty.", empty)));
}

TEST(AssetFolderTest, IsFoundBesideTheExecutableInABuildTreeOrAnInstallation)
{
    const TemporaryFolder prefix;
    const std::filesystem::path executable = prefix.path() / "bin/quillmoor";
    // Nothing exists under the prefix yet, so the answer is the installed layout. Once there is an
    // assets folder beside bin, as in a build tree, that one wins.
    EXPECT_EQ(AssetFolder::besideExecutable(executable), prefix.path() / "share/quillmoor/assets");
    prefix.write("assets/file", "");
    EXPECT_EQ(AssetFolder::besideExecutable(executable), prefix.path() / "assets");
}

} // namespace dve::test
