/*
 * Shows a text and turns keys, typed text and the pointer into changes of the selection or of the
 * text. The selection runs between an anchor and a caret, and where they are equal there is only a
 * caret. Edits by the user all end in `replaceSelection`, which dispatches the change. The font
 * and the lines are made when first needed and dropped when something that they depend on changes,
 * so new state that affects them must be set through `setLaidOut` or reset them itself. Painting
 * and the pointer share `textOrigin`, so they agree on where the text is.
 */
#include "platform/text/TextField.h"

#include "foundation/Strings.h"
#include "platform/display/Graphics.h"
#include "platform/display/raster/Canvas.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

// The names after `End` count on from it, from 36 to 40.
enum EditingKey { Backspace = 8, Enter = 13, End = 35, Home, Left, Up, Right, Down, Delete = 46 };

/// Kept free after the longest line, for the caret and for letters that lean over.
constexpr double trailingRoom = 2;
constexpr std::uint32_t selectionColor = 0x3875D7;
constexpr std::uint32_t highlightColor = 0xFFCC00;

bool mayType(char32_t character, const Text& restriction)
{
    if (character < U' ' || character == U'\x7F')
        return false;
    if (restriction.isNull())
        return true;
    // Each listed character stands for itself, a hyphen too. The final comparison turns the answer
    // round after a leading "^": with "^ab", "a" is found and refused, "c" is not found and
    // allowed.
    const std::u32string listed = decodeUtf8(restriction.str());
    const bool excludes = listed.starts_with(U'^');
    return (listed.find(character, excludes ? 1 : 0) != std::u32string::npos) != excludes;
}

void fillBox(const Canvas& canvas, const Rectangle& box, std::uint32_t color)
{
    Graphics graphics;
    graphics.beginFill(color);
    graphics.drawRect(box);
    graphics.paint(canvas);
}

} // namespace

void TextField::describe(ClassBuilder<TextField>& type)
{
    // The last three are plain fields because they only steer input: changing them alters neither
    // the lines nor the picture.
    type.named("TextField")
        .extends<InteractiveObject>()
        .property("text", &TextField::text, &TextField::setText)
        .property("length", &TextField::length)
        .property("textColor", &TextField::textColor, &TextField::setTextColor)
        .property("type", &TextField::type, &TextField::setType)
        .property("border", &TextField::border, &TextField::setBorder)
        .property("borderColor", &TextField::borderColor, &TextField::setBorderColor)
        .property("wordWrap", &TextField::wordWrap, &TextField::setWordWrap)
        .property("autoSize", &TextField::autoSize, &TextField::setAutoSize)
        .property("textWidth", &TextField::textWidth)
        .property("textHeight", &TextField::textHeight)
        .property("caretIndex", &TextField::caretIndex)
        .field("multiline", &TextField::multiline)
        .field("selectable", &TextField::selectable)
        .field("restrict", &TextField::restrict);
}

std::string TextField::text() const
{
    return encodeUtf8(_text);
}

void TextField::setText(std::string_view text)
{
    setLaidOut(_text, decodeUtf8(text));
    // Set again to bring it into the new text: a caret at 8 moves to 5 in a text of five
    // characters.
    setSelection(_anchor, _caret);
}

void TextField::setTextFormat(const TextFormat& format)
{
    setTextColor(format.color);
    // The colour is no part of the style, as it changes no measure; a new colour keeps the font
    // and the lines.
    if (setShown(_style, {format.font, format.size, format.bold, format.italic})) {
        _font.reset();
        _layout.reset();
    }
}

void TextField::setSelection(int anchor, int caret)
{
    setShown(_anchor, std::clamp(anchor, 0, length()));
    setShown(_caret, std::clamp(caret, 0, length()));
    scrollToCaret();
}

Rectangle TextField::contentBounds() const
{
    if (!_autoSize)
        return {0, 0, _box.x, _box.y};
    const Point fitted = layout().size() + margin() * 2;
    // A text of 50 by 14 with a border takes 50 + 6 + 2 by 14 + 4, so 58 by 18. With word wrap the
    // width stays that of the box, which the lines were wrapped to.
    return {0, 0, _wordWrap ? _box.x : fitted.x + trailingRoom, fitted.y};
}

void TextField::paintContent(const Canvas& canvas) const
{
    Canvas inside = canvas;
    // Keeps scrolled or overlong text inside the field.
    inside.clip = canvas.clip.intersection(enclosingPixels(canvas.matrix.transformBounds(contentBounds())));
    if (isEditing())
        paintSelection(inside);
    paintText(inside);
    if (_border)
        paintFrame(canvas, 1, _borderColor);
    if (isHighlighted())
        paintFrame(canvas, 2, highlightColor);
}

std::uint64_t TextField::sourceRevision() const
{
    // Focus and the stage's highlighting change the picture without passing through a setter here,
    // so each combination has its own number from 0 to 3.
    return (isEditing() ? 1 : 0) + (isHighlighted() ? 2 : 0);
}

void TextField::handleKeyDown(const KeyboardEvent& event)
{
    if (!acceptsText())
        return;
    if (event.keyCode == Backspace)
        erase(-1);
    else if (event.keyCode == Delete)
        erase(1);
    else if (event.keyCode == Enter && multiline)
        replaceSelection(U"\n");
    else if (const std::optional<int> caret = caretAfterKey(event))
        setSelection(event.shiftKey ? _anchor : *caret, *caret);
}

void TextField::handleText(std::string_view text)
{
    std::u32string typed = decodeUtf8(text);
    std::erase_if(typed, [this](char32_t character) { return !mayType(character, restrict); });
    // If no typed character is allowed, the selected text stays instead of being replaced by
    // nothing.
    if (acceptsText() && !typed.empty())
        replaceSelection(typed);
}

void TextField::handlePress(Point point)
{
    if (!selectable)
        return;
    const int index = getCharIndexAtPoint(point);
    // Puts the anchor here too, which a following drag leaves in place.
    setSelection(index, index);
}

void TextField::handleDrag(Point point)
{
    if (selectable)
        setSelection(_anchor, getCharIndexAtPoint(point));
}

const SystemFont& TextField::font() const
{
    return _font ? *_font : _font.emplace(_style);
}

const TextLines& TextField::layout() const
{
    // The width comes from the box, not from `contentBounds`, which itself needs the lines when
    // the field fits its text. A box of 100 with a border leaves 94.
    return _layout ? *_layout
                   : _layout.emplace(_text, font(), _wordWrap ? _box.x - 2 * margin().x : infinity);
}

Point TextField::margin() const
{
    // Without a border the text starts at the very corner, so that a cell of its own size holds all of it.
    return _border ? Point{3, 2} : Point{};
}

Point TextField::textOrigin() const
{
    // The scroll counts only while editing, so a field without focus shows the start of its text.
    return isEditing() ? margin() - _scroll : margin();
}

bool TextField::isHighlighted() const
{
    return hasFocus() && Stage::instance().highlightsFocus();
}

std::optional<int> TextField::caretAfterKey(const KeyboardEvent& event) const
{
    // With 3 to 7 selected, Left goes to 3 and Right to 7, without a further step.
    const bool collapses = _anchor != _caret && !event.shiftKey;
    switch (event.keyCode) {
    case Left:
        // This may be -1, and the one for Right may lie past the end; `setSelection` brings both
        // into range.
        return collapses ? selectionBeginIndex() : _caret - 1;
    case Right:
        return collapses ? selectionEndIndex() : _caret + 1;
    case Home:
        return layout().lineOf(_caret).begin;
    case End:
        return layout().lineOf(_caret).end;
    case Up:
        return layout().indexAt(layout().positionOf(_caret) - Point{0, lineHeight()});
    case Down:
        return layout().indexAt(layout().positionOf(_caret) + Point{0, lineHeight()});
    default:
        return std::nullopt;
    }
}

void TextField::erase(int direction)
{
    // Selects the neighbouring character first: Backspace at 4 selects 3 to 4. At either end of
    // the text the range check leaves nothing selected, so nothing is replaced and no change is
    // dispatched.
    if (_anchor == _caret)
        setSelection(_caret + direction, _caret);
    if (_anchor != _caret)
        replaceSelection({});
}

void TextField::replaceSelection(std::u32string_view replacement)
{
    const int begin = selectionBeginIndex();
    // Replacing 1 to 3 of "hello" by "a" gives "halo", with the caret at 2. The edit is made on a
    // copy, so that `setLaidOut` gets the new value beside the old one.
    setLaidOut(_text, std::u32string(_text).replace(begin, selectionEndIndex() - begin, replacement));
    const int caret = begin + static_cast<int>(replacement.size());
    setSelection(caret, caret);
    // Dispatched last, so that listeners find the new text and caret in place.
    dispatchEvent(makeRef<Event>(Event::CHANGE, true));
}

void TextField::scrollToCaret()
{
    if (!acceptsText())
        return;
    const Point room = contentBounds().size() - margin() * 2;
    const Point caret = layout().positionOf(_caret);
    const auto follow = [](double scroll, double start, double end, double extent, double room) {
        // Scrolls no further than needed to show the caret, nor past the end of the text or before
        // its start. With a room of 100, an extent of 301 and a caret at 150, a scroll of 0
        // becomes 51; if the caret then goes back to 40, it becomes 40.
        return std::max(0.0, std::min({std::max(scroll, end - room), start, extent - room}));
    };
    setShown(_scroll, {follow(_scroll.x, caret.x, caret.x + 1, textWidth() + 1, room.x),
                       follow(_scroll.y, caret.y, caret.y + lineHeight(), textHeight(), room.y)});
}

void TextField::paintSelection(const Canvas& canvas) const
{
    for (const TextLines::Line& line : layout().lines()) {
        const int begin = std::max(line.begin, selectionBeginIndex());
        const int end = std::min(line.end, selectionEndIndex());
        // With only a caret, this skips each line.
        if (begin >= end)
            continue;
        const Point corner = layout().positionOf(begin);
        // At the end of a line its own width is taken, so the box does not depend on which line
        // `positionOf` puts that index in.
        const double right = end == line.end ? line.width : layout().positionOf(end).x;
        fillBox(canvas,
                Rectangle{corner.x, corner.y, right - corner.x, lineHeight()}.translated(textOrigin()),
                selectionColor);
    }
    // The caret does not blink: that would redraw and upload the picture twice a second.
    const Point caret = textOrigin() + layout().positionOf(_caret);
    // One pixel wide, the same pixel that `scrollToCaret` adds to the text's width.
    fillBox(canvas, {caret.x, caret.y, 1, lineHeight()}, _textColor);
}

void TextField::paintText(const Canvas& canvas) const
{
    Point corner = textOrigin();
    for (const TextLines::Line& line : layout().lines()) {
        font().paint(canvas, std::u32string_view(_text).substr(line.begin, line.end - line.begin), corner,
                     _textColor);
        corner.y += lineHeight();
    }
}

void TextField::paintFrame(const Canvas& canvas, double thickness, std::uint32_t color) const
{
    Graphics graphics;
    graphics.lineStyle(thickness, color);
    // A line is drawn centred on the edge, so the rectangle is drawn in by half its thickness: 2
    // pixels in a box of 100 run from 1 to 99 and stay inside.
    graphics.drawRect(contentBounds().inflated(-thickness / 2, -thickness / 2));
    graphics.paint(canvas);
}

} // namespace dve
