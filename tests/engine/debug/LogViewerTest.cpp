/*
 * Drives the log panel the way a user would, with key, text and mouse events sent to the stage,
 * and checks its cached lines, its pixels, the focus and the clipboard. The fixture opens the
 * panel and holds on to it and its input field, so both can be inspected while the panel is
 * hidden. New log lines reach the bitmap only with the next frame, while the caret and a returning
 * focus need a tick, so tests call frame() or ticks() before they look. Expected pictures are
 * painted with a GlyphCache, which has a test of its own.
 */
#include "engine/debug/logViewer/LogViewer.h"

#include "engine/core/input/InputManager.h"
#include "engine/debug/ConsoleFixture.h"
#include "engine/debug/Logger.h"
#include "support/Pixels.h"

namespace dve::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Left unscoped so that the values convert to the int key codes of the events. Names without a
// number follow the one before: Tab is 9 and PageDown 34.
enum Key {
    Backspace = 8,
    Tab,
    Enter = 13,
    Shift = 16,
    PageUp = 33,
    PageDown,
    Up = 38,
    Down = 40,
    Grave = 192
};

/// Opens the console, by default with room for twenty lines.
class LogViewerTest : public ConsoleFixture {
protected:
    LogViewerTest()
    {
        // The size has to be set before the key press, because the panel measures the stage when
        // it is shown. The panel is then the topmost child of the stage, and the input field the
        // topmost child of the panel.
        stage.setStageSize(800, 540);
        press(Grave, "`");
        viewer = stage.children().back().as<LogViewer>();
        input = viewer->children().back().as<TextField>();
    }

    // The text arrives between key down and key up. A key that opens the panel therefore delivers
    // its character when the field already has the focus, and a key that closes it is released
    // after the panel has gone.
    void press(int keyCode, std::string_view text = {}, bool shift = false)
    {
        const auto down = makeRef<KeyboardEvent>(KeyboardEvent::KEY_DOWN, keyCode);
        down->shiftKey = shift;
        stage.sendKeyEvent(down);
        stage.sendTextInput(text);
        stage.sendKeyEvent(makeRef<KeyboardEvent>(KeyboardEvent::KEY_UP, keyCode));
    }

    void enter(std::string_view line)
    {
        stage.sendTextInput(line);
        press(Enter);
    }

    // Press and release share one place; two calls in a row at that place make a double click.
    void click(Point place)
    {
        for (const Name type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP})
            stage.sendMouseEvent(makeRef<MouseEvent>(type, place));
    }

    // Expects the panel to be open. It hides it, resizes the stage and shows it again, since a new
    // size is taken up at the next showing.
    void reopen(int width, int height)
    {
        press(Grave);
        stage.setStageSize(width, height);
        press(Grave);
    }

    /// Replaces the log by lines that each show their own index.
    void logNumbers(int count)
    {
        // The lines read "N - 0", "N - 1" and so on in white. showsNumbers() paints the same text
        // and colour, so the two must change together.
        run("clear");
        for (int index = 0; index < count; ++index)
            viewer->addLogMessage("MESSAGE", "N", std::to_string(index));
    }

    // Texts only; tests that care about the colour read logCache() themselves.
    Texts lines() const
    {
        Texts texts;
        for (const auto& line : viewer->logCache())
            texts.push_back(line.text);
        return texts;
    }

    // Fetched anew on each call, because the size of the bitmap can change when the panel is
    // reopened.
    const BitmapData& output() const { return *viewer->children().front().as<Bitmap>()->bitmapData(); }

    /// Whether the next frame shows just these of the numbered lines, the last one at the bottom.
    bool showsNumbers(int first, int last)
    {
        // Without a frame the bitmap would still show the state before the last change.
        frame();
        const auto expected = makeRef<BitmapData>(output().width(), output().height(), false, 0);
        GlyphCache glyphs;
        // The last line starts one line height above the bottom edge, the one before it two, and
        // so on. A top line that only partly fits starts at a negative y. Because the whole bitmap
        // is compared, an extra line or a wrong colour fails as well.
        for (int index = first; index <= last; ++index)
            glyphs.drawLineToBitmap(fmt::format("N - {}", index), 0,
                                    expected->height() - (last + 1 - index) * glyphs.getLineHeight(),
                                    0xFFFFFF, *expected);
        return std::ranges::equal(output().pixels(), expected->pixels());
    }

    Ref<LogViewer> viewer;
    Ref<TextField> input;
};

class ShippedConsoleTest : public EngineTest {
protected:
    ShippedConsoleTest() : EngineTest(Configuration::Shipping) {}
};

TEST_F(ShippedConsoleTest, DoesNotExist)
{
    // In the shipping configuration the hot key adds no panel, so the stage keeps its one child,
    // and no console comes into being.
    stage.sendKeyEvent(makeRef<KeyboardEvent>(KeyboardEvent::KEY_DOWN, Grave));
    EXPECT_EQ(stage.numChildren(), 1);
    EXPECT_FALSE(Runtime::find<Console>());
}

TEST(GlyphCache, PaintsInTheGivenColourAndStepsSixteenPixelsAtALineFeed)
{
    GlyphCache glyphs;
    const auto inkOf = [&](std::string_view text, int x, int y, int lineCount) {
        const auto target = makeRef<BitmapData>(60, 60, true, 0);
        EXPECT_EQ(glyphs.drawLineToBitmap(text, x, y, 0xFF0000, *target), lineCount);
        // Pure red leaves the lower sixteen bits of each pixel, green and blue, at zero.
        EXPECT_TRUE(
            std::ranges::none_of(target->pixels(), [](std::uint32_t pixel) { return pixel & 0xFFFF; }));
        return inkBounds(*target);
    };
    const Rectangle letter = inkOf("H", 0, 0, 1);
    EXPECT_GT(letter.height, 6);
    // The H stands one space (8 pixels) right of x = 10 and one line (16 pixels) below y = 3,
    // hence the shift by 18 and 19. The final line feed opens a third line, which counts although
    // it is empty.
    EXPECT_EQ(inkOf(" \n H\n", 10, 3, 3), letter.translated({18, 19}));
    EXPECT_TRUE(inkOf("\xFF\t\xF0\x9F\x90\xA6", -5, -16, 1).isEmpty());
}

TEST_F(LogViewerTest, TheHotKeyTogglesThePanelAndNeverTypesIntoIt)
{
    EXPECT_THAT(lines(), ElementsAre(StartsWith("DVE - Kavora")));
    // The field refuses both characters of the hot key and keeps the others.
    stage.sendTextInput("a`~à");
    EXPECT_EQ(input->text(), "aà");

    press(Grave, "`");
    EXPECT_FALSE(viewer->parent() || stage.focus());
    press(Grave, "`");
    EXPECT_EQ(stage.focus(), input.get());
    EXPECT_EQ(input->text(), "");
    // The hot key has to work without any focus too.
    stage.setFocus(nullptr);
    press(Grave);
    EXPECT_FALSE(viewer->parent());

    // A new hot key also changes what the field refuses, here the letter in both cases.
    Console::setHotKeyCode('Q');
    press('Q');
    EXPECT_EQ(viewer->restrict(), "^Qq");
    enter("close");
    EXPECT_TRUE(viewer->parent());
}

TEST_F(LogViewerTest, CloseHidesThePanelAndLeavesNoKeyDown)
{
    // Enter goes down while the panel is open and comes up after it has gone. The release must
    // still be noticed, or the key would count as held for good.
    enter("close");
    EXPECT_FALSE(viewer->parent());
    EXPECT_FALSE(DVE::isAnyKeyDown());
}

TEST_F(LogViewerTest, EachShowingFitsThePanelToTheStage)
{
    reopen(800, 1000);
    // The panel takes two thirds of the height, rounded down: 1000 gives 666. The log loses 30 of
    // that and 11 of the width to margins and the input field.
    EXPECT_EQ(viewer->contentBounds(), (Rectangle{0, 0, 800, 666}));
    EXPECT_EQ(viewer->children().front()->getBounds(nullptr), (Rectangle{5, 0, 789, 636}));
    EXPECT_EQ(input->getBounds(nullptr), (Rectangle{5, 643, 789, 18}));

    // Here the same deductions would make the log's width and height negative. They stop at one
    // pixel, and paging and drawing must cope with that.
    reopen(8, 20);
    for (const Key key : {PageUp, PageDown, PageDown}) {
        press(key);
        frame();
    }
    EXPECT_EQ(output().rect(), (Rectangle{0, 0, 1, 1}));
}

TEST_F(LogViewerTest, EntriesBecomeLinesInTheirLevelsColourAndTheCurrentVerbosity)
{
    run("clear");
    viewer->addLogMessage("WARNING", "a::b::C", "one\r\n");
    viewer->addLogMessage("WARN", "Plain", "");
    const char* missing = nullptr;
    Logger::print(Reporter("a::Null"), "{}", missing);
    enter("verbose 1");
    enter("verbose 2.9");
    // The line feed splits the first entry, and each part repeats the short class name. The echo
    // of a command still follows the old verbosity, its answer the new one: level 1 adds the
    // level's name, level 2 the full class name. "2.9" counts as 2.
    EXPECT_THAT(lines(), ElementsAre("C - one\r", "C - ", "Plain - ", "Null - null", "> - verbose 1",
                                     "MESSAGE: Console - Verbosity set to 1", "CMD: > - verbose 2.9",
                                     "MESSAGE: com.dorvik.engine.debug::Console - Verbosity set to 2"));
    EXPECT_EQ(viewer->logCache()[1].color, 0xFF6600U);
    // WARN is not a level with a colour of its own, so it is drawn white, unlike WARNING above.
    EXPECT_EQ(viewer->logCache()[2].color, 0xFFFFFFU);
    EXPECT_EQ(viewer->logCache()[4].color, 0x00DD00U);
}

TEST_F(LogViewerTest, ItRedrawsOnlyWhenShownAndChangedButAlsoWhilePaused)
{
    enter("pause");
    logNumbers(3);
    EXPECT_TRUE(showsNumbers(0, 2));
    // The revision grows with each drawing, so an equal number proves that neither the idle frame
    // nor the one with the panel hidden redrew anything.
    const std::uint64_t drawn = output().revision();
    frame();
    press(Grave);
    viewer->addLogMessage("MESSAGE", "N", "3");
    frame();
    EXPECT_EQ(output().revision(), drawn);
    press(Grave);
    EXPECT_TRUE(showsNumbers(0, 3));
}

TEST_F(LogViewerTest, PagingSkipsNoLineAndEndsInFollowMode)
{
    ASSERT_EQ(viewer->getScreenHeightInLines(), 20);
    logNumbers(100);
    EXPECT_TRUE(showsNumbers(80, 99));
    for (const int bottom : {81, 63, 45, 27, 9, 0, 0}) {
        press(PageUp);
        EXPECT_EQ(viewer->bottomLineIndex(), bottom);
    }
    EXPECT_TRUE(showsNumbers(0, 19));
    for (const int bottom : {18, 36, 54, 72, 90}) {
        press(PageDown);
        EXPECT_EQ(viewer->bottomLineIndex(), bottom);
    }
    EXPECT_TRUE(showsNumbers(70, 90));
    press(PageDown);
    EXPECT_EQ(viewer->bottomLineIndex(), LogViewer::followMode);

    press(PageUp);
    logNumbers(30);
    EXPECT_TRUE(showsNumbers(10, 29)) << "after a clear, the view follows";
}

TEST_F(LogViewerTest, AFullLogDropsItsOldestLinesWithoutMovingAPagedView)
{
    logNumbers(LogViewer::maxLines);
    press(PageUp);
    const int bottom = viewer->bottomLineIndex();
    viewer->addLogMessage("INFO", "N", "more\nand more");
    EXPECT_EQ(viewer->logCache().size(), LogViewer::maxLines);
    // The entry brings two lines, so the two oldest go and the index of every kept line shrinks by
    // two. The numbers in the texts do not shift, so finding the same ones on screen proves that
    // the view moved along.
    EXPECT_TRUE(showsNumbers(bottom - 20, bottom));
}

TEST_F(LogViewerTest, CopyAndADoubleClickOnTheLogFillTheClipboard)
{
    enter("clear");
    enter("copy");
    EXPECT_EQ(clipboard.text(), "> - copy\n");

    stage.setFocus(nullptr);
    // Two clicks on the input field and one on the log. Only two clicks in a row on the log may
    // copy, so the clipboard stays as it was until the click after this loop.
    for (const double y : {input->y() + 5, input->y() + 5, 50.0})
        click({50, y});
    EXPECT_EQ(stage.focus(), input.get());
    EXPECT_EQ(clipboard.text(), "> - copy\n");
    click({50, 50});
    // The notice about the copy is itself in the clipboard, so it is logged before the text is
    // taken.
    EXPECT_EQ(clipboard.text(), "> - copy\nLogViewer - Copied console contents to clipboard.\n");
}

TEST_F(LogViewerTest, OnlyEnterOnAnEmptyLineReachesTheGame)
{
    std::vector<int> heard;
    DVE::inputManager().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& event) {
        heard.push_back(static_cast<KeyboardEvent&>(event).keyCode);
    });
    press('P', "p");
    enter("ause");
    press(Enter);
    // The keys typed for the command, and the Enter that ran it, stay inside the console. The one
    // Enter heard is the one pressed on the empty line.
    EXPECT_THAT(heard, ElementsAre(Enter));
    EXPECT_THAT(lines(), ElementsAre(testing::_, "> - pause", "> - "));
}

TEST_F(LogViewerTest, UpAndDownWalkTheHistory)
{
    stage.sendTextInput("he");
    // With no history yet, both keys leave the typed "he" alone, and "lp" completes it to the help
    // that is recalled below.
    press(Up);
    press(Down);
    for (const char* line : {"lp", "pause", "tree"})
        enter(line);
    const std::pair<Key, const char*> steps[] = {{Down, ""},   {Up, "tree"},    {Up, "pause"},  {Up, "help"},
                                                 {Up, "help"}, {Down, "pause"}, {Down, "tree"}, {Down, ""},
                                                 {Down, ""},   {Up, "pause"}};
    for (const auto& [key, shown] : steps) {
        press(key);
        EXPECT_EQ(input->text(), shown);
    }
    // The caret moves behind the recalled text only with the tick; 5 is the length of "pause".
    ticks();
    EXPECT_EQ(input->caretIndex(), 5);
}

TEST_F(LogViewerTest, BrokenTextIsEchoedRecalledCompletedAndDrawnLikeAnyOther)
{
    // Each text is run, recalled, completed twice and drawn, so it passes through every stage that
    // has to read its characters.
    for (const char* typed : {"\xFF\xC3 \xE2\x82", "get #\xF0\x9F.\xED\xA0\x80"}) {
        enter(typed);
        press(Up);
        press(Tab);
        press(Tab);
        ticks();
        frame();
        input->setText("");
    }
    // The command line takes in only whole characters.
    const std::string lost = "\uFFFD\uFFFD";
    EXPECT_THAT(lines(), ElementsAre(testing::_, "> - " + lost + " " + lost, HasSubstr("No such command"),
                                     StartsWith("> - get #" + lost + "."), HasSubstr("Could not resolve"),
                                     "Console - null"));
    EXPECT_TRUE(viewer->parent());
    takeProblems();
}

TEST_F(LogViewerTest, TabCyclesThroughTheMatchingNames)
{
    // '>' is Tab, '<' is Shift-Tab and '-' is Backspace.
    const std::array<std::string, 3> cases[] = {
        {"c", ">>>>><<", "call clear close copy call copy close "},
        {"SE", ">>>", "set setPoint set "},
        {"", "<<<", "call version verbose "},
        {"x", ">>", "x x "},
        {"cl", ">->>", "clear clea clear clear "},
    };
    for (const auto& [typed, keys, expected] : cases) {
        input->setText("");
        // Any key but Tab ends a running completion, so each case starts from its own typed text.
        press('A', typed);
        std::string shown;
        for (const char key : keys) {
            // A bare Shift must not end the cycle, since it goes down before each Shift-Tab.
            press(Shift);
            press(key == '-' ? Backspace : Tab, {}, key == '<');
            shown += input->text() + ' ';
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(LogViewerTest, TheFocusAndItsHighlightComeBackAfterTabEvenWhilePaused)
{
    enter("pause");
    press(Tab);
    const auto other = makeRef<TextField>();
    other->setType(TextField::INPUT);
    stage.addChild(other);
    // Tab lets the stage hand the focus to the other field for a moment. The highlight is off
    // meanwhile, and the next tick brings both back.
    press(Tab);
    EXPECT_EQ(stage.focus(), other.get());
    EXPECT_FALSE(stage.stageFocusRect);
    ticks();
    EXPECT_EQ(stage.focus(), input.get());
    EXPECT_TRUE(stage.stageFocusRect);

    press(Tab);
    // Closing the panel before that tick must not pull the focus back to a hidden field, yet the
    // highlight still has to return.
    press(Grave);
    ticks();
    EXPECT_FALSE(stage.focus());
    EXPECT_TRUE(stage.stageFocusRect);
}

} // namespace
} // namespace dve::test
