/*
 * Feeds whole command lines to the console and checks what they print, which problems they report
 * and what they change in the engine. Most tests go through run(), which drops earlier messages
 * first, so that its result holds only what that one line printed. Problems are kept apart from
 * messages and gather until expectProblems or takeProblems collects them, so one check can cover
 * several lines. The console comes into being at its first use, which makes the order of the first
 * calls in a test matter.
 */
#include "engine/components/DataComponent.h"
#include "engine/core/objects/DVGroup.h"
#include "engine/core/objects/DVSet.h"
#include "engine/debug/ConsoleFixture.h"
#include "engine/debug/console/Words.h"
#include "platform/display/Sprite.h"
#include "platform/stage/HostBridge.h"
#include "platform/text/TextField.h"

namespace dve::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ConsoleTest : public ConsoleFixture {
protected:
    // Puts a space after each name, the last one too, so expected strings must also end in a
    // space.
    static std::string commandNames()
    {
        std::string names;
        for (const auto& command : Console::getCommandList())
            names += command->name + ' ';
        return names;
    }

    // For tests that care about the registration and not about what the command does.
    static Ref<Function> doNothing()
    {
        return makeFunction("nothing", [] {});
    }
};

TEST(ConsoleWords, QuotesGroupAndSeparate)
{
    // A quote without a partner only separates words, so it's gives "it" and "s". With a partner
    // it groups: in "it's the cat's" the two apostrophes enclose "s the cat". An empty pair still
    // makes an empty word. Double quotes go before single ones, so '"x"' yields x, while the
    // single quotes inside "'x'" stay in the word.
    const std::pair<std::string, Texts> cases[] = {
        {" \t\" ' ", {}},
        {"  set\ta  b ", {"set", "a", "b"}},
        {R"(abc"d e"f)", {"abc", "d e", "f"}},
        {"it's", {"it", "s"}},
        {"it's the cat's", {"it", "s the cat", "s"}},
        {R"("" '')", {"", ""}},
        {R"('"x"' "'x'")", {"x", "'x'"}},
    };
    for (const auto& [line, words] : cases)
        EXPECT_EQ(splitIntoWords(line), words) << line;
}

TEST_F(ConsoleTest, TheFirstUseAddsTheBuiltInCommandsAndTheListStaysSorted)
{
    // Must come before any other use of the console, because the getCommandList() call below is
    // what brings the entity into being.
    EXPECT_FALSE(DVE::lookupEntity("console"));
    const std::string builtIn = "call clear close copy dispatch fps get help listDisplayObjects pause resume "
                                "set setPoint timeScale tree verbose version ";
    EXPECT_EQ(commandNames(), builtIn);
    EXPECT_TRUE(DVE::lookupEntity("console"));

    // Sorting minds the case: capitals come before small letters, so Zoom lands in front of call.
    Console::registerCommand("Zoom", doNothing());
    EXPECT_EQ(commandNames(), "Zoom " + builtIn);
}

TEST_F(ConsoleTest, ANameInAnyCaseReplacesTheCommandEvenWhileThatRuns)
{
    int runs = 0;
    // The held string is too long to be stored inside the string object. Reading it after the
    // command has replaced itself would touch freed memory if the console did not keep the running
    // callback alive.
    Console::registerCommand("help", makeFunction("first", [&, held = std::string(100, 'x')] {
                                 Console::registerCommand("HELP",
                                                          makeFunction("second", [&] { runs += 10; }));
                                 runs += held.ends_with('x');
                             }));
    Console::registerCommand("Éteindre", makeFunction("third", [&] { runs += 100; }));
    for (const char* line : {"Help", "'help'", "éTEINDRE"})
        run(line);
    // The first callback adds 1 and installs the second, which adds 10 when 'help' is run; the
    // third adds 100. A skipped or repeated call would show in its own digit.
    EXPECT_EQ(runs, 111);
    // Registering help before the console's first use keeps most of the built-in commands out
    // here, so only clear and copy stand beside the two names.
    EXPECT_EQ(commandNames(), "HELP clear copy Éteindre ");
    expectProblems("registerCommand - Replacing existing command 'HELP'.");
}

TEST_F(ConsoleTest, AFaultyRegistrationIsReportedAndStillCounts)
{
    Console::registerCommand("", nullptr);
    Console::registerCommand("two words", doNothing());
    // The quotes make this a single word, so the command is found and runs without a problem
    // despite the earlier warning. The next line reaches the command with the empty name, whose
    // null callback gives the TypeError.
    run("'two words'");
    run("''");
    expectProblems("Command '' has no callback!", "Command has no name!",
                   "Command 'two words' has a space in it, it will not work.", " - Error: TypeError");
}

TEST_F(ConsoleTest, WordsAreCountedAndConvertedBeforeTheCommandRuns)
{
    std::string got;
    const auto note = [&](int whole, double real, bool truth) {
        got = fmt::format("{} {} {}", whole, Value(real), truth);
    };
    // The last two parameters have the defaults 7 and false, so one to three words are accepted.
    Console::registerCommand("note", makeFunction("note", note, {7, false}));
    // "-2.9" is cut to -2 and the defaults fill the rest. "abc" becomes 0 as an int but NaN as a
    // double, and the word "false" counts as true because it is not empty. In the last two rows
    // the number of words is wrong, so the callback never runs and the text stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"note -2.9", "-2 7 false"},
        {"note abc abc false", "0 NaN true"},
        {"note 0x10 '' ''", "16 0 false"},
        {"note", ""},
        {"NOTE 1 2 3 4", ""},
    };
    for (const auto& [line, expected] : cases) {
        run(line);
        // Emptying the text after each row keeps an old result from passing for a new one.
        EXPECT_EQ(std::exchange(got, ""), expected) << line;
    }
    // copy is refused before it runs, which the empty clipboard below confirms. The line with a
    // lone quote holds no word, so it does nothing and reports nothing.
    run("copy this");
    run("Nope 1");
    run(" ' ");
    expectProblems("note - Error: ArgumentCountError", "NOTE - Error: ArgumentCountError",
                   "copy - Error: TypeError", "processLine - No such command 'Nope'!");
    EXPECT_EQ(clipboard.text(), "");
}

TEST_F(ConsoleTest, AFailureIsLoggedWithAStackOnRequest)
{
    Console::registerCommand("fail", makeFunction("fail", [] { throw RangeError("Too far."); }));
    run("fail");
    Console::instance().showStackTrace = true;
    run("fail");
    // Only the second report goes on after the error text, with another " - " and the stack.
    EXPECT_THAT(takeProblems(), ElementsAre("fail - Error: RangeError: Too far.",
                                            StartsWith("fail - Error: RangeError: Too far. - ")));
}

TEST_F(ConsoleTest, HelpFiltersByACaseSensitivePrefix)
{
    Console::registerCommand("settle", doNothing());
    EXPECT_THAT(run("help set"), ElementsAre("Keyboard shortcuts: ", StartsWith("[SHIFT]-TAB"),
                                             StartsWith("PGUP"), "", "Commands:", StartsWith("   set - Sets"),
                                             StartsWith("   setPoint - "), "   settle - "));
    // Five fixed lines come before the commands, so a prefix that matches nothing still prints
    // five.
    EXPECT_EQ(run("help Set").size(), 5U);
    EXPECT_EQ(run("help").size(), 5 + Console::getCommandList().size());
    EXPECT_THAT(run("version"), ElementsAre(StartsWith("Kavora (DVE Fork) - source")));
}

TEST_F(ConsoleTest, TheTimeScaleFollowsPauseResumeAndTimeScale)
{
    // The rows build on each other. A pause stores the scale it finds and resume restores it, so
    // the 2 set during the first pause gives way to 0.5. Values that are not finite leave the
    // scale alone. The second of two pauses in a row stores 0, and resume then restores that.
    const std::pair<const char*, double> steps[] = {
        {"resume", 1},        {"timeScale 0.5", 0.5},      {"pause", 0}, {"timeScale 2", 2}, {"resume", 0.5},
        {"timeScale x", 0.5}, {"timeScale Infinity", 0.5}, {"pause", 0}, {"pause", 0},       {"resume", 0},
    };
    for (const auto& [line, scale] : steps) {
        EXPECT_THAT(run(line), IsEmpty());
        EXPECT_EQ(loop().timeScale(), scale) << line;
    }
    expectProblems("finite", "finite");
}

TEST_F(ConsoleTest, FpsTogglesAMonitorThatKeepsMeasuring)
{
    EXPECT_THAT(run("fps"), ElementsAre("Enabled FPS display."));
    // Frames 20 ms apart make 1000 / 20 = 50 frames per second, the figure expected below.
    frames(25, 20);
    EXPECT_THAT(stage.children().back()->childObjects()[0].as<TextField>()->text(),
                StartsWith("FPS    50\nMEM"));
    EXPECT_THAT(run("fps"), ElementsAre("Disabled FPS display."));
    EXPECT_EQ(stage.numChildren(), 1);
}

TEST_F(ConsoleTest, TheDisplayListIsPrintedDepthFirst)
{
    const auto child = makeRef<Sprite>();
    child->setName("Child");
    child->setX(-40);
    child->setY(12.5);
    child->setVisible(false);
    DVE::mainClass()->addChild(child);
    // Each level indents by two spaces, hidden objects are listed too, and the total includes the
    // stage itself.
    EXPECT_THAT(run("listDisplayObjects"),
                ElementsAre("null (0,0) visible=true", "  null (0,0) visible=true",
                            "    Child (-40,12.5) visible=false", " 3 total display objects."));
}

TEST_F(ConsoleTest, TheTreeListsButDoesNotEnterAnObjectThatHoldsItself)
{
    // Empties the root group first, so that the printed tree and its total depend only on what is
    // made here and on the console's own entity.
    DVE::rootGroup()->clear();
    const auto entity = newEntity(nullptr, "Bird");
    addComponent<DataComponent>(entity, "Data");
    const auto first = makeRef<DVSet>();
    const auto second = makeRef<DVSet>();
    first->initialize("A");
    second->initialize();
    first->add(second.get());
    second->add(first.get());

    const std::string a = "A (com.dorvik.engine.core::DVSet)";
    const std::string b = "[anonymous] (com.dorvik.engine.core::DVSet)";
    // Both sets also sit in the root group, so the cycle is entered from either side: A, then the
    // anonymous set, then A again as a leaf. Each sighting adds to the total, not each distinct
    // object.
    EXPECT_THAT(run("tree"),
                ElementsAre("RootGroup (com.dorvik.engine.core::DVGroup)",
                            "  null (com.dorvik.engine.entity::Entity) alias = Bird",
                            "    Data (" + classOf<DataComponent>().name() + ")", "  " + a, "    " + b,
                            "      " + a, "  " + b, "    " + a, "      " + b,
                            "  console (com.dorvik.engine.entity::Entity)", " 9 total DVObjects."));
}

TEST_F(ConsoleTest, ExitAsksTheHostWhileThereIsOne)
{
    int requests = 0;
    // Counts the request and returns an empty value, which the console prints as null.
    HostBridge::instance().functions["window.close"] = [&] { return ++requests, Value(); };
    EXPECT_THAT(run("exit"), ElementsAre("exit - null"));
    HostBridge::instance().functions.clear();
    run("exit");
    EXPECT_EQ(requests, 1);
    expectProblems("exit - HostBridge is not avaliable");
}

} // namespace
} // namespace dve::test
