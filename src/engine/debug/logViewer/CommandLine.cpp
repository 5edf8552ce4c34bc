// The keys of the log viewer's command line.

#include "engine/DVE.h"
#include "engine/core/input/InputKey.h"
#include "engine/debug/console/Console.h"
#include "engine/debug/logViewer/LogViewer.h"
#include "foundation/LetterCase.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

/// The console is most useful in a paused game, so its deferred steps must not wait for the game to go on.
constexpr bool evenWhilePaused = true;

bool isKey(const KeyboardEvent& event, const InputKey& key)
{
    return event.keyCode == key.keyCode();
}

} // namespace

void LogViewer::onInputKeyDown(KeyboardEvent& event)
{
    // Shift is spared as well as Tab, because pressing Shift for a backward Tab sends a key of its
    // own, which would otherwise end the cycle. After any other key the next Tab starts from the
    // text as it then stands.
    if (!isKey(event, InputKey::TAB) && !isKey(event, InputKey::SHIFT))
        _tabCompletion.reset();
    // The one key that the game still hears.
    if (isKey(event, InputKey::ENTER) && _input->length() == 0)
        return echo("");

    handleKey(event);
    // Paging changes just the index of the bottom line, so the redraw has to be requested here.
    _dirtyConsole = true;
    // Otherwise the hot key that has just closed the panel could go on to UIAppender::onKeyDown,
    // which would open it again.
    event.stopImmediatePropagation();
}

// Keys that match no branch, such as letters, are left to the text field.
void LogViewer::handleKey(KeyboardEvent& event)
{
    if (isKey(event, InputKey::ENTER)) {
        processCommand();
    } else if (isKey(event, InputKey::UP)) {
        recallOlder();
        event.preventDefault();
    } else if (isKey(event, InputKey::DOWN)) {
        recallNewer();
        event.preventDefault();
    } else if (isKey(event, InputKey::PAGE_UP)) {
        pageUp();
    } else if (isKey(event, InputKey::PAGE_DOWN)) {
        pageDown();
    } else if (isKey(event, InputKey::TAB)) {
        complete(event.shiftKey);
        holdFocusThroughTab();
    } else if (std::cmp_equal(event.keyCode, Console::hotKeyCode())) {
        removeFromParent();
        deactivate();
    }
}

void LogViewer::processCommand()
{
    const std::string line = _input->text();
    // The echo comes before the command runs, so that the command's output stands below it;
    // "clear" therefore removes its own echo too.
    echo(line);
    Console::processLine(line);

    _consoleHistory.push_back(line);
    if (_consoleHistory.size() > maxHistory)
        _consoleHistory.pop_front();
    // One past the newest command, so that the next Up recalls it: with three commands the index
    // is 3 and Up goes to 2.
    _historyIndex = _consoleHistory.size();
    _input->setText("");
}

void LogViewer::recallOlder()
{
    // At the oldest command the index stays at 0, and Up shows that command again.
    if (_historyIndex > 0)
        --_historyIndex;
    if (!_consoleHistory.empty())
        setHistory(_consoleHistory[_historyIndex]);
}

// While nothing has been recalled the index equals the size, neither branch applies, and a
// half-typed line is left alone.
void LogViewer::recallNewer()
{
    if (_historyIndex + 1 < _consoleHistory.size())
        setHistory(_consoleHistory[++_historyIndex]);
    else if (_historyIndex + 1 == _consoleHistory.size())
        _input->setText("");
}

void LogViewer::setHistory(const std::string& old)
{
    _input->setText(old);
    DVE::callLater({this, &LogViewer::moveCaretToEnd}, evenWhilePaused);
}

void LogViewer::moveCaretToEnd()
{
    _input->setSelection(_input->length(), _input->length());
}

// Keeps the first and last matching positions: matches at 4, 5 and 6 give {4, 6, 4}. What lies
// between them is not checked again, so the range is exact only where the list keeps names with a
// common prefix together. An empty prefix matches every command, and with no match start stays
// above end.
LogViewer::Completion LogViewer::beginCompletion(std::string_view typed)
{
    const std::string prefix = toUnicodeLowerCase(typed);
    int start = std::numeric_limits<int>::max();
    int end = -1;
    for (int position = 0; const auto& command : Console::getCommandList()) {
        if (toUnicodeLowerCase(command->name).starts_with(prefix)) {
            start = std::min(start, position);
            end = position;
        }
        ++position;
    }
    return {start, end, start};
}

// The first press shows the first match, even with Shift; later ones step and wrap around. In the
// range 4 to 6, Tab shows 4, 5, 6, 4, and Shift+Tab goes from 4 to 6.
void LogViewer::complete(bool backward)
{
    const bool isFirstPress = !_tabCompletion;
    if (isFirstPress)
        _tabCompletion = beginCompletion(_input->text());
    // These are references into _tabCompletion, so the new offset is remembered for the next
    // press.
    auto& [start, end, offset] = *_tabCompletion;
    if (start > end)
        return;

    if (!isFirstPress && backward)
        offset = offset == start ? end : offset - 1;
    else if (!isFirstPress)
        offset = offset == end ? start : offset + 1;
    _input->setText(Console::getCommandList()[offset]->name);
    moveCaretToEnd();
}

// The platform goes on to give the focus to the next field, which must not light up until it is taken back.
void LogViewer::holdFocusThroughTab()
{
    // A second Tab before regainFocus has run must not save the setting again: it would store the
    // false set below and lose the real one.
    if (_savedFocusRect)
        return;
    _savedFocusRect = std::exchange(DVE::mainStage().stageFocusRect, false);
    DVE::callLater({this, &LogViewer::regainFocus}, evenWhilePaused);
}

void LogViewer::regainFocus()
{
    // The panel may have been closed in the meantime; then the focus is left alone, but the
    // highlight setting is still restored.
    if (stage())
        DVE::mainStage().setFocus(_input);
    // Restored after the focus has returned, and emptied so that the next Tab can save it afresh.
    DVE::mainStage().stageFocusRect = *std::exchange(_savedFocusRect, std::nullopt);
}

} // namespace dve
