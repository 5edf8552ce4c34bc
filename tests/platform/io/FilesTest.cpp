/*
 * Exercises FileReplacement, which remembers a file as it was read, writes the new content to a
 * draft and renames it into place only if the file has not changed since. The same object serves
 * several attempts: one that is refused leaves the file alone, and the next compares with what the
 * file holds by then. The last test checks in a child process that the folder's lock is given up
 * when the replacement fails.
 */
#include "platform/io/Files.h"

#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dve::test {

using namespace testing;

TEST(FileReplacementTest, AFileThatChangedSinceTheReplacementBeganIsLeftToBeReadAgain)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.write("Scores.json", "as read");
    FileReplacement replacement(file);
    // Changed in place, by the same number of bytes, as an editor may do within one tick of the clock.
    folder.write("Scores.json", "an edit");
    // Size and time may both look the same after such an edit, so the contents have to be
    // compared. The refusal takes note of the new content, which lets the second call succeed.
    EXPECT_FALSE(replacement.replaceIfUnchanged(toBytes("new")));
    EXPECT_EQ(folder.read("Scores.json"), "an edit");
    EXPECT_THAT(folder.files(), ElementsAre("Scores.json"));

    EXPECT_TRUE(replacement.replaceIfUnchanged(toBytes("new")));
    EXPECT_EQ(folder.read("Scores.json"), "new");
    EXPECT_THAT(folder.files(), ElementsAre("Scores.json"));
}

TEST(FileReplacementTest, AReplacementRefusedItsRenameLeavesTheFileAndNoDraft)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.write("Scores.json", "as read");
    FileReplacement replacement(file);
    int asked = 0;
    // The last question before the rename: the comma counts the call and then answers no. The
    // draft has been written by then and must be removed again.
    EXPECT_FALSE(replacement.replaceIfUnchanged(toBytes("new"), [&] { return ++asked, false; }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(folder.read("Scores.json"), "as read");
    EXPECT_THAT(folder.files(), ElementsAre("Scores.json"));

    EXPECT_TRUE(replacement.replaceIfUnchanged(toBytes("new"), [] { return true; }));
    EXPECT_EQ(folder.read("Scores.json"), "new");
}

TEST(FileReplacementTest, AReplacementThatFailsAfterTakingTheFolderLetsItGo)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) ||                                         \
    defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
    GTEST_SKIP() << "A limit on the address space leaves the sanitizers no room.";
#endif
    const TemporaryFolder folder;
    // The replacement reads the file whole once it holds the folder: here that asks for more memory than the
    // process may have.
    const std::filesystem::path file = folder.write("Scores.json", "");
    // Grows the file without writing its bytes, so the size costs the test no data.
    std::filesystem::resize_file(file, maxFileSize);
    // The limit on memory would cripple the rest of the tests, so only a child process takes it
    // on.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit room{};
        getrlimit(RLIMIT_AS, &room);
        room.rlim_cur = 64U << 20;
        setrlimit(RLIMIT_AS, &room);
        bool failed = false;
        try {
            // The constructor throws, so the destructor of the replacement never runs; the lock
            // has to be released on the way out.
            const FileReplacement replacement(file);
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        // A lock of flock belongs to the opened descriptor, so a second open of the folder is
        // refused even within the process that holds the lock.
        const int other = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Leaves without unwinding, so the child does not delete the folder that the parent still
        // uses. The code tells the parent the outcome: 0 for a free folder, 1 for a locked one, 2
        // if nothing failed.
        _exit(!failed ? 2 : flock(other, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "The replacement did not fail.";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "The folder stayed locked.";
}

} // namespace dve::test
