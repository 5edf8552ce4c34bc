/*
 * Checks the debug guards that keep some work on the game's thread and other work off it. A
 * SideThread object marks the thread it lives on, and the guards stop the process when the mark
 * does not suit the work. Each breach therefore runs as a death test, followed by the same work on
 * a thread where it is allowed.
 */
#include "foundation/SideThread.h"

#include "engine/debug/Logger.h"
#include "foundation/values/Name.h"
#include "platform/stage/Diagnostics.h"
#include "support/PlatformTest.h"

#include <functional>
#include <gmock/gmock.h>
#include <thread>

namespace dve::test {

using namespace testing;

using SideThreadTest = PlatformTest;

TEST_F(SideThreadTest, ADebugBuildStopsAThreadBesideTheGamesThatMakesANameReportsOrLogs)
{
#ifdef NDEBUG
    GTEST_SKIP() << "A release build checks nothing.";
#endif
    // The tested statement starts a thread, so the child runs the test program afresh instead of
    // going on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<std::function<void()>, const char*> rows[] = {
        {[] { const Name name("unheard of until now"); }, "makes a name"},
        {[] { Diagnostics::report("Saved."); }, "reports"},
        {[] { Logger::print(Reporter("a::Saver"), "Saved."); }, "logs"},
    };
    for (const auto& [breach, what] : rows) {
        SCOPED_TRACE(what);
        const auto beside = [&] {
            std::thread([&] {
                const SideThread side;
                breach();
            }).join();
        };
        EXPECT_DEATH(beside(), std::string("A thread beside the game's ") + what);
        // The game's own thread may.
        breach();
    }
    // The breaches died in child processes, so their reports are not here. What remains is the one
    // report made on the game's thread; the logged line is not among the reports.
    EXPECT_THAT(takeReports(), ElementsAre("Saved."));
}

/// Work that no frame may wait for, such as the merge of a large store with its file, stops the game's
/// thread.
TEST_F(SideThreadTest, ADebugBuildStopsTheGamesThreadWhereOnlyAThreadBesideItMayWork)
{
#ifdef NDEBUG
    GTEST_SKIP() << "A release build checks nothing.";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SideThread::require("merges"), "The game's thread merges: only a thread beside it may.");
    std::thread([] {
        const SideThread side;
        SideThread::require("merges");
    }).join();
}

} // namespace dve::test
