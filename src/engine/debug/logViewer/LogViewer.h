#pragma once

#include "engine/core/loop/IAnimatedObject.h"
#include "engine/debug/ILogAppender.h"
#include "engine/debug/logViewer/GlyphCache.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

#include <deque>

namespace dve {

class KeyboardEvent;

/// The developer console's panel: the log in coloured lines, above a command line.
///
/// Until it is shown it only collects lines; it draws nothing and opens no font.
class LogViewer final : public Sprite, public ILogAppender, public IAnimatedObject {
    DVE_CLASS(LogViewer)

public:
    struct Line {
        std::uint32_t color;
        std::string text;
    };

    /// The `bottomLineIndex` with which the view follows the newest line.
    static constexpr int followMode = std::numeric_limits<int>::max();
    /// Beyond these, the oldest line or command goes.
    static constexpr std::size_t maxLines = 10'000;
    static constexpr std::size_t maxHistory = 1'000;

    LogViewer();

    /// Fits the panel to the stage that it has been added to, and takes the keyboard.
    void activate();
    void deactivate();

    /// What may be typed into the command line, as `TextField::restrict` has it.
    const Text& restrict() const { return _input->restrict; }
    void setRestrict(Text restriction) { _input->restrict = std::move(restriction); }

    void addLogMessage(const std::string& level, const std::string& reporter,
                       const std::string& message) override;
    const std::deque<Line>& logCache() const { return _logCache; }
    /// The index of the line that is wanted at the bottom, or `followMode`.
    int bottomLineIndex() const { return _bottomLineIndex; }
    int getScreenHeightInLines();

    void onFrame(double deltaTime) override;
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

private:
    /// The commands that Tab cycles through, as positions in the console's list.
    struct Completion {
        /// Above `end` when no name matches.
        int start;
        int end;
        int offset;
    };

    // LogViewer.cpp
    void layout();
    void resize();
    Ref<TextField> createInputField();
    void addListeners();
    void removeListeners();
    void onBitmapClick();
    void onBitmapDoubleClick();
    void onClearCommand();

    // Output.cpp
    int lineCount() const { return static_cast<int>(_logCache.size()); }
    void appendLine(Line line);
    void redrawLog();
    int pageStep() { return getScreenHeightInLines() - 2; }
    void pageUp();
    void pageDown();

    // CommandLine.cpp
    void onInputKeyDown(KeyboardEvent& event);
    void handleKey(KeyboardEvent& event);
    void echo(const std::string& line) { addLogMessage("CMD", ">", line); }
    void processCommand();
    void recallOlder();
    void recallNewer();
    void setHistory(const std::string& old);
    void moveCaretToEnd();
    static Completion beginCompletion(std::string_view typed);
    void complete(bool backward);
    void holdFocusThroughTab();
    void regainFocus();

    int _width = 500;
    int _height = 150;
    Ref<Bitmap> _outputBitmap = makeRef<Bitmap>();
    Ref<TextField> _input;
    GlyphCache _glyphCache;
    std::deque<Line> _logCache;
    int _bottomLineIndex = followMode;
    bool _dirtyConsole = true;
    bool _ignoreTimeScale = true;
    std::deque<std::string> _consoleHistory;
    std::size_t _historyIndex = 0;
    /// None when the next Tab begins anew.
    std::optional<Completion> _tabCompletion;
    /// The stage's highlight setting, while a Tab has switched it off.
    std::optional<bool> _savedFocusRect;
};

} // namespace dve
