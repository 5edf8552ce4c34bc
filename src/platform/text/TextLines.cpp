/*
 * Breaks a text into lines and converts between gap indices and points. The constructor calls
 * addLine until it returns a start beyond the text, filling the lines and one offset table for all
 * gaps. The queries then only read these two.
 */
#include "platform/text/TextLines.h"

#include "foundation/values/Numbers.h"

#include <algorithm>

namespace dve {

TextLines::TextLines(std::u32string_view text, const SystemFont& font, double wrapWidth)
    : _offsets(text.size() + 1), _lineHeight(font.lineHeight())
{
    // The test is <=, so an empty text, or one that ends in a line break, still gets its empty
    // last line.
    for (int begin = 0; begin <= std::ssize(text);)
        begin = addLine(text, begin, font, wrapWidth);
}

const TextLines::Line& TextLines::lineOf(int index) const
{
    // A gap where a word was split is the end of one line and the beginning of the next; this
    // finds the later one.
    return *std::prev(std::ranges::upper_bound(_lines, index, {}, &Line::begin));
}

Point TextLines::positionOf(int index) const
{
    return {_offsets[index], _lineHeight * static_cast<double>(&lineOf(index) - _lines.data())};
}

int TextLines::indexAt(Point point) const
{
    const Line& line = _lines[toInt32(std::clamp<double>(point.y / _lineHeight, 0, _lines.size() - 1))];
    // At a split word the next line has reset the shared offset to 0, so the end comes from the
    // line's width.
    const auto offsetOf = [&](int index) { return index == line.end ? line.width : _offsets[index]; };
    int index = line.begin;
    while (index < line.end && point.x > (offsetOf(index) + offsetOf(index + 1)) / 2)
        ++index;
    return index;
}

int TextLines::addLine(std::u32string_view text, int begin, const SystemFont& font, double wrapWidth)
{
    const auto finish = [&](int end, int next) {
        _lines.push_back({begin, end, _offsets[end]});
        _width = std::max(_width, _offsets[end]);
        return next;
    };

    _offsets[begin] = 0;
    int lastSpace = -1;
    int index = begin;
    for (; index < std::ssize(text); ++index) {
        const char32_t character = text[index];
        if (character == U'\n' || character == U'\r')
            return finish(index, index + (text.substr(index).starts_with(U"\r\n") ? 2 : 1));
        if (character == U' ')
            lastSpace = index;
        _offsets[index + 1] = _offsets[index] + font.advance(character);
        // At least one character goes on each line, so that the loop advances however narrow the
        // width is.
        if (_offsets[index + 1] > wrapWidth && index > begin)
            return lastSpace >= 0 ? finish(lastSpace, lastSpace + 1) : finish(index, index);
    }
    return finish(index, index + 1);
}

} // namespace dve
