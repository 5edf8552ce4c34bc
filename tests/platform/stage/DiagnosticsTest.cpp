#include "platform/stage/Diagnostics.h"

#include "support/PlatformRig.h"

#include <gtest/gtest.h>

namespace dve::test {
namespace {

/// Each case makes a runtime of its own.
class DiagnosticsTest : public testing::Test {};

TEST_F(DiagnosticsTest, KeepsTheLastReportsUpToTheFailureForItsBox)
{
    const auto lines = [](std::size_t first, std::size_t end) {
        std::string text;
        for (std::size_t line = first; line < end; ++line)
            text += fmt::format("line {}\n", line);
        return text;
    };
    constexpr std::size_t kept = Diagnostics::keptReports;
    // How many reports come before the failure, and what the box shows.
    for (const auto& [before, shown] : std::initializer_list<std::pair<std::size_t, std::string>>{
             {0, "line 0"},
             {kept - 1, lines(0, kept - 1) + fmt::format("line {}", kept - 1)},
             {kept, "(1 earlier line went to standard error only.)\n" + lines(1, kept) +
                        fmt::format("line {}", kept)},
             {kept + 3, "(4 earlier lines went to standard error only.)\n" + lines(4, kept + 3) +
                            fmt::format("line {}", kept + 3)},
         }) {
        PlatformRig rig;
        EXPECT_EQ(Diagnostics::instance().failureWithCauses(), "");
        for (std::size_t line = 0; line < before; ++line)
            Diagnostics::report(fmt::format("line {}", line));
        Diagnostics::fail(fmt::format("line {}", before));
        // What comes after the failure is no cause of it.
        Diagnostics::report("after the failure");
        Diagnostics::fail("a later failure");
        EXPECT_EQ(Diagnostics::instance().failureWithCauses(), shown) << before << " reports before";
        EXPECT_EQ(rig.takeReports().size(), before + 3);
    }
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
