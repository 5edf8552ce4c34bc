#include "platform/stage/Diagnostics.h"

#include "support/PlatformTest.h"

namespace dve::test {
namespace {

class DiagnosticsTest : public PlatformTest {};

TEST_F(DiagnosticsTest, KeepsTheLastReportsUpToTheFailureForItsBox)
{
    const auto numbered = [](std::size_t first, std::size_t end) {
        std::deque<std::string> lines;
        for (std::size_t line = first; line < end; ++line)
            lines.push_back(fmt::format("line {}", line));
        return lines;
    };
    const std::size_t reports = Diagnostics::keptReports + 3;
    for (const std::string& line : numbered(0, reports - 1))
        Diagnostics::report(line);
    Diagnostics::fail(fmt::format("line {}", reports - 1));
    Diagnostics::report("after the failure");
    Diagnostics::fail("a later failure");

    const Diagnostics& diagnostics = Diagnostics::instance();
    EXPECT_EQ(diagnostics.reportsUntilFailure, numbered(3, reports));
    EXPECT_EQ(diagnostics.droppedReports, 3U);
    EXPECT_EQ(takeReports().size(), reports + 2);
}

TEST_F(DiagnosticsTest, TheBoxBreaksLongLinesAfterASpaceOrASlash)
{
    ASSERT_EQ(Diagnostics::boxColumns, 80);
    const std::string eighty(80, 'x');
    const std::string path = "/home/someone/.local/share/quillmoor/assets/levels/a-rather-long-file-name.xml";
    for (const auto& [message, shown] : std::initializer_list<std::pair<std::string, std::string>>{
             {"", ""},
             {"One line.\nAnother.\n", "One line.\nAnother.\n"},
             {eighty, eighty},
             {eighty + " and on", eighty + "\nand on"},
             {"Cannot use " + path + ".", "Cannot use /home/someone/.local/share/quillmoor/assets/levels/\n"
                                          "a-rather-long-file-name.xml."},
             {std::string(85, 'x'), std::string(80, 'x') + "\nxxxxx"},
             // A character of two bytes that the width would cut in half goes to the next line whole.
             {std::string(79, 'x') + "\u00e9\u00e9", std::string(79, 'x') + "\n\u00e9\u00e9"},
         })
        EXPECT_EQ(Diagnostics::wrapForBox(message), shown) << message;
}

} // namespace
} // namespace dve::test
