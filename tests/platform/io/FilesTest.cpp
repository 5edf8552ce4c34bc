#include "platform/io/Files.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace dve::test {

using namespace testing;

TEST(FileReplacementTest, AFileThatChangedSinceTheReplacementBeganIsLeftToBeReadAgain)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.write("Scores.json", "as read");
    FileReplacement replacement(file);
    // Changed in place, by the same number of bytes, as an editor may do within one tick of the clock.
    folder.write("Scores.json", "an edit");
    EXPECT_FALSE(replacement.replaceIfUnchanged(toBytes("new")));
    EXPECT_EQ(folder.read("Scores.json"), "an edit");
    EXPECT_THAT(folder.files(), ElementsAre("Scores.json"));

    EXPECT_TRUE(replacement.replaceIfUnchanged(toBytes("new")));
    EXPECT_EQ(folder.read("Scores.json"), "new");
    EXPECT_THAT(folder.files(), ElementsAre("Scores.json"));
}

} // namespace dve::test
