#include "platform/text/TextField.h"

#include "support/Pixels.h"
#include "support/PlatformTest.h"

namespace dve::test {
namespace {

enum Key { Backspace = 8, Tab = 9, Enter = 13, End = 35, Home, Left, Up, Right, Down, Delete = 46 };
// Lies above the key codes, so that press can take both from one number.
constexpr int shift = 0x100;
/// The advance of the monospaced font at size 13.
constexpr double cell = 8;

struct TextFieldTest : PlatformTest {
    TextFieldTest() { stage.setFocus(field); }

    Ref<TextField> addField()
    {
        const auto made = makeRef<TextField>();
        made->setTextFormat(*makeRef<TextFormat>(TextFormat::monospacedFont, 13, 0xFF0000));
        made->setType(TextField::INPUT);
        stage.addChild(made);
        return made;
    }

    void press(int key)
    {
        const auto event = makeRef<KeyboardEvent>(KeyboardEvent::KEY_DOWN, key & ~shift);
        event->shiftKey = key & shift;
        stage.sendKeyEvent(event);
    }

    void point(Name type, double x) { stage.sendMouseEvent(makeRef<MouseEvent>(type, Point{x, 5})); }

    Ref<BitmapData> render() const
    {
        const auto bitmap = makeRef<BitmapData>(200, 120, true, 0);
        bitmap->draw(*field);
        return bitmap;
    }

    const Ref<TextField> field = addField();
};

TEST_F(TextFieldTest, KeysMoveSelectAndErase)
{
    // Each row starts with the caret at the end, and types "_" after its keys.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{Backspace}, "añb\nc_"},
        {{Delete, Right}, "añb\ncd_"},
        {{Home, Backspace}, "añb_cd"},
        {{Up, Backspace}, "a_b\ncd"},
        {{Up, Home, Left, Backspace, Delete}, "_ñb\ncd"},
        {{Up, End, Down}, "añb\ncd_"},
        {{Left | shift, Up | shift}, "a_"},
        {{Home | shift, Right}, "añb\ncd_"},
        {{Home | shift, Delete, Enter}, "añb\n\n_"},
    };
    field->multiline = true;
    for (const auto& [keys, expected] : cases) {
        field->setText("añb\ncd");
        // 99 is past the end and is brought back to it. From there, shift with Left and Up selects
        // from after the a to the end, and typing over that leaves "a_".
        field->setSelection(99, 99);
        for (const int key : keys)
            press(key);
        stage.sendTextInput("_");
        EXPECT_EQ(field->text(), expected);
    }
}

TEST_F(TextFieldTest, TheRestrictionFiltersTypingAndOnlyEditsAreAnnounced)
{
    int changes = 0;
    field->addEventListener(Event::CHANGE, [&] { ++changes; });
    const std::pair<Text, const char*> cases[] = {{nullptr, "a^à`"}, {"^`à", "a^"}, {"a^", "a^"}, {"", ""}};
    for (const auto& [restriction, expected] : cases) {
        field->setText("");
        field->restrict = restriction;
        press(Enter);
        press(Backspace);
        stage.sendTextInput("a^\nà`");
        EXPECT_EQ(field->text(), expected);
    }
    // One change for each of the first three typed texts. Setting the text, Enter in a single-line
    // field, Backspace in an empty one and wholly filtered input announce nothing.
    EXPECT_EQ(changes, 3);
}

TEST_F(TextFieldTest, AKeyThatIsCancelledOrMovesTheFocusDoesNotEdit)
{
    const auto other = addField();
    field->setText("ab");
    field->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& event) {
        if (static_cast<KeyboardEvent&>(event).keyCode == 'F')
            stage.setFocus(other);
        else
            event.preventDefault();
    });
    press(Delete);
    // X is cancelled and F moves the focus, so the text that follows each is dropped, F's even in
    // the field that got the focus. Y then goes to other, which has no such listener.
    for (const char key : {'X', 'F', 'Y'}) {
        press(key);
        stage.sendTextInput({&key, 1});
    }
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(other->text(), "Y");
}

TEST_F(TextFieldTest, TheFocusFollowsTabAndPressesAndLeavesWithItsField)
{
    addField()->setType(TextField::DYNAMIC);
    const auto second = addField();
    second->setX(200);
    // Adding the field again puts it above the dynamic one, which lies at the same place, so that
    // it gets the presses below.
    stage.addChild(field);
    int losses = 0;
    field->addEventListener(InteractiveObject::FOCUS_OUT, [&] {
        ++losses;
        // Changing the focus from inside its own loss must not upset the change under way: Tab
        // still ends on second.
        stage.setFocus(nullptr);
    });

    press(Tab);
    EXPECT_EQ(stage.focus(), second.get());
    EXPECT_TRUE(stage.highlightsFocus());
    point(MouseEvent::MOUSE_DOWN, 500);
    EXPECT_FALSE(stage.wantsTextInput());

    field->setText("abcdef");
    point(MouseEvent::MOUSE_DOWN, 4.2 * cell);
    // The press at 4.2 cells sets the caret after d, and the drag to 0.8 selects back to after a,
    // so bcd is replaced. The move after the release changes nothing.
    point(MouseEvent::MOUSE_MOVE, 0.8 * cell);
    point(MouseEvent::MOUSE_UP, 0.8 * cell);
    point(MouseEvent::MOUSE_MOVE, 0);
    stage.sendTextInput("-");
    EXPECT_EQ(field->text(), "a-ef");

    field->removeFromParent();
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_EQ(losses, 2);
}

TEST_F(TextFieldTest, ItFitsItselfToItsTextAndWrapsAtSpaces)
{
    field->setAutoSize(true);
    field->setText("aaa bbb cccccccccc");
    EXPECT_EQ(field->textWidth(), 18 * cell);
    EXPECT_EQ(field->getBounds(field.get()), (Rectangle{0, 0, 18 * cell + 2, 16}));

    field->setWordWrap(true);
    // Seven cells fit on a line: "aaa bbb", then seven c, then three. The space at the wrap takes
    // no room but keeps its index, so the second line begins at 8.
    field->setWidth(7.5 * cell);
    EXPECT_EQ(field->getBounds(field.get()), (Rectangle{0, 0, 7.5 * cell, 3 * 16}));
    EXPECT_EQ(field->getCharIndexAtPoint({0, 20}), 8);
    EXPECT_EQ(field->getCharIndexAtPoint({999, 999}), 18);
}

TEST_F(TextFieldTest, AGlyphFitsItsCellEvenAfterCharactersThatAreNone)
{
    // Without the focus, no caret adds to the ink.
    stage.setFocus(nullptr);
    field->setText(std::string("\0\xFF\xEF\xBF\xBE\xED\xA0\x80", 8));
    render();
    for (const char* glyph : {"W", "g", "|", "_"}) {
        field->setText(glyph);
        const Rectangle ink = inkBounds(*render());
        EXPECT_FALSE(ink.isEmpty()) << glyph;
        EXPECT_EQ(ink.intersection({0, 0, field->textWidth() + 1, 16}), ink) << glyph;
    }
}

TEST_F(TextFieldTest, LongTextIsCutAtTheBoxAndScrollsToKeepTheCaretInView)
{
    stage.sendTextInput(std::string(40, 'M'));
    EXPECT_EQ(inkBounds(*render()).right(), 100);
    // Forty letters need 320 pixels in a box of 100. The caret stands at the right edge, and after
    // Home at the left.
    EXPECT_EQ(render()->getPixel32(99, 15), 0xFFFF0000);
    press(Home);
    EXPECT_EQ(inkBounds(*render()).right(), 100);
    EXPECT_EQ(render()->getPixel32(0, 15), 0xFFFF0000);
}

} // namespace
} // namespace dve::test
