#pragma once

#include "platform/text/SystemFont.h"

#include <vector>

namespace dve {

/// A text broken into lines of a system font, flush left, with its top left corner at the origin.
///
/// An index names the gap before a character, so it runs from 0 to the text's length.
class TextLines {
public:
    struct Line {
        int begin;
        /// Leaves out the line break, or the space at which the line was wrapped.
        int end;
        double width;
    };

    /// A line that would grow wider than `wrapWidth` breaks at its last space, or else inside the word.
    TextLines(std::u32string_view text, const SystemFont& font, double wrapWidth);

    /// Never empty.
    const std::vector<Line>& lines() const { return _lines; }
    Point size() const { return {_width, _lineHeight * static_cast<double>(_lines.size())}; }

    const Line& lineOf(int index) const;
    /// The top of the gap.
    Point positionOf(int index) const;
    /// The gap nearest to the point.
    int indexAt(Point point) const;

private:
    /// Adds the line that starts at `begin`, and gives the start of the next; beyond the text after the last.
    int addLine(std::u32string_view text, int begin, const SystemFont& font, double wrapWidth);

    std::vector<Line> _lines;
    /// The x of each gap within its line.
    std::vector<double> _offsets;
    double _lineHeight;
    double _width = 0;
};

} // namespace dve
