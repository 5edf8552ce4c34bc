// The log viewer's lines: collecting them, paging through them and drawing them.

#include "engine/debug/Profiler.h"
#include "engine/debug/console/Console.h"
#include "engine/debug/logViewer/LogColor.h"
#include "engine/debug/logViewer/LogViewer.h"
#include "foundation/Strings.h"

#include <charconv>

namespace dve {

namespace {

// The # is dropped because from_chars accepts digits only: "#FF6600" becomes 0xFF6600.
std::uint32_t colorOfLevel(std::string_view level)
{
    const std::string_view digits = LogColor::getColor(level).substr(1);
    std::uint32_t color = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), color, 16);
    return color;
}

// For level "INFO" and reporter "dve::Console", verbosity 0 gives "Console - ", 1 gives "INFO:
// Console - " and 2 gives "INFO: dve::Console - ".
std::string headOfLine(const std::string& level, std::string_view reporter)
{
    const int verbosity = Console::instance().verbosity;
    if (const std::size_t packageEnd = reporter.rfind("::"); verbosity < 2 && packageEnd != reporter.npos)
        reporter.remove_prefix(packageEnd + 2);
    return fmt::format("{}{} - ", verbosity > 0 ? level + ": " : "", reporter);
}

} // namespace

void LogViewer::addLogMessage(const std::string& level, const std::string& reporter,
                              const std::string& message)
{
    const std::uint32_t color = colorOfLevel(level);
    const std::string head = headOfLine(level, reporter);
    // Every piece gets the head and a cache entry of its own, so one entry is one row on the
    // screen, as the paging and drawing arithmetic assumes.
    for (const std::string& piece : split(message, '\n'))
        appendLine({color, head + piece});
    _dirtyConsole = true;
}

void LogViewer::appendLine(Line line)
{
    _logCache.push_back(std::move(line));
    if (_logCache.size() <= maxLines)
        return;
    // Lines arrive singly, so removing one is enough to return to the limit.
    _logCache.pop_front();
    // A paged view stays on its lines for as long as they last.
    if (_bottomLineIndex != followMode && _bottomLineIndex > 0)
        --_bottomLineIndex;
}

// Counts whole rows: 370 pixels at a line height of 16 give 23. Measuring the line height opens
// the font.
int LogViewer::getScreenHeightInLines()
{
    return _outputBitmap->bitmapData()->height() / _glyphCache.getLineHeight();
}

void LogViewer::onFrame(double)
{
    // Off the stage the flag stays set, so whatever was collected is drawn in the first frame
    // after the panel is shown.
    if (!_dirtyConsole || !parent())
        return;
    _dirtyConsole = false;
    redrawLog();
}

void LogViewer::redrawLog()
{
    const Profiler::Section section("LogViewer.redrawLog");
    const int span = getScreenHeightInLines() - 1;
    const int start = std::max((_bottomLineIndex == followMode ? lineCount() : _bottomLineIndex) - span, 0);
    const int end = std::min(std::max(start + span, 0), lineCount() - 1);

    BitmapData& output = *_outputBitmap->bitmapData();
    output.fillRect(output.rect(), 0x000000);
    const int lineHeight = _glyphCache.getLineHeight();
    int y = output.height();
    for (int index = end; index >= std::max(start - 1, 0); --index) {
        y -= lineHeight;
        _glyphCache.drawLineToBitmap(_logCache[index].text, 0, y, _logCache[index].color, output);
    }
}

void LogViewer::pageUp()
{
    // Paging away from follow mode starts at the newest line: with 100 lines and 23 rows the step
    // is 21, and the bottom line becomes 99 - 21 = 78.
    const int from = _bottomLineIndex == followMode ? lineCount() - 1 : _bottomLineIndex;
    _bottomLineIndex = std::max(from - pageStep(), 0);
}

void LogViewer::pageDown()
{
    // followMode is the largest int, so adding a step to it would overflow.
    if (_bottomLineIndex == followMode)
        return;
    _bottomLineIndex += pageStep();
    // Reaching the last line turns following on again, so that new lines scroll into view.
    if (_bottomLineIndex >= lineCount() - 1)
        _bottomLineIndex = followMode;
}

} // namespace dve
