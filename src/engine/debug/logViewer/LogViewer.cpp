/*
 * Builds the log panel, fits it to the stage and connects its keyboard, mouse and console
 * commands. The constructor lays it out at its default size and signs it up for frames; activate
 * lays it out again once it is on a stage, and deactivate takes the key listener off and gives up
 * the focus. Clearing and resizing do not draw the log themselves: they set _dirtyConsole, and
 * onFrame does the drawing later.
 */
#include "engine/debug/logViewer/LogViewer.h"

#include "engine/core/loop/ProcessManager.h"
#include "engine/debug/Logger.h"
#include "engine/debug/Profiler.h"
#include "engine/debug/console/Console.h"
#include "platform/stage/Clipboard.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

constexpr int sideMargin = 5;
/// What the output area leaves free at the bottom of the panel.
constexpr int commandAreaHeight = 30;
constexpr int inputGap = 7;
constexpr int inputHeight = 18;
constexpr ListenerOptions aheadOfOthers{.priority = 1};

// Bitmaps need at least one pixel a side: a panel 20 high would leave 20 - 30 = -10 for the
// output, which becomes 1.
int validBitmapSide(int length)
{
    return std::clamp(length, 1, BitmapData::maxSide);
}

} // namespace

void LogViewer::describe(ClassBuilder<LogViewer>& type)
{
    type.named("com.dorvik.engine.debug.LogViewer")
        .extends<Sprite>()
        .implements<ILogAppender, IAnimatedObject>()
        .property("restrict", &LogViewer::restrict, &LogViewer::setRestrict)
        .property("ignoreTimeScale", &LogViewer::ignoreTimeScale, &LogViewer::setIgnoreTimeScale);
}

LogViewer::LogViewer()
{
    // Must precede addListeners, because the input field is created here.
    layout();
    addListeners();
    setName("Console");

    const Callback<> copy{this, &LogViewer::onBitmapDoubleClick};
    const Callback<> clear{this, &LogViewer::onClearCommand};
    // The lambda drops its event, so the command runs the same handler as a double click.
    Console::registerCommand("copy", makeFunction("copy", [copy](MouseEvent*) { copy(); }, {nullptr}),
                             "Copy the console to the clipboard.");
    Console::registerCommand("clear", makeFunction("clear", clear), "Clears the console history.");
    DVE::processManager().addAnimatedObject(this);
}

void LogViewer::activate()
{
    // The panel must already be on the stage, or the layout keeps its former size.
    layout();
    _input->setText("");
    addListeners();
    DVE::mainStage().setFocus(_input);
}

void LogViewer::deactivate()
{
    removeListeners();
    DVE::mainStage().setFocus(nullptr);
}

void LogViewer::layout()
{
    // Later layouts keep the same field, and with it the listeners and the restriction set on it.
    if (!_input)
        _input = createInputField();
    // Sets _width and _height, from which the background below is drawn.
    resize();
    _outputBitmap->setName("ConsoleOutput");
    addChild(_outputBitmap);
    addChild(_input);

    // Without this, each new layout would paint another translucent background over the last.
    graphics().clear();
    graphics().beginFill(0x111111, 0.95);
    graphics().drawRect({0, 0, _width + 1.0, static_cast<double>(_height)});
    graphics().endFill();

    addEventListener(MouseEvent::CLICK, {this, &LogViewer::onBitmapClick});
    addEventListener(MouseEvent::DOUBLE_CLICK, {this, &LogViewer::onBitmapDoubleClick});
    mouseEnabled = doubleClickEnabled = true;
}

// Off the stage the current size is kept. On a stage of 800 by 600 the panel becomes 799 by 400,
// the output 789 by 370, and the input starts at 377 and ends at 395.
void LogViewer::resize()
{
    if (const Stage* shownOn = stage()) {
        _width = shownOn->stageWidth() - 1;
        _height = shownOn->stageHeight() * 2 / 3;
    }
    const int outputWidth = validBitmapSide(_width - 2 * sideMargin);
    const int outputHeight = validBitmapSide(_height - commandAreaHeight);
    {
        const Profiler::Section section("LogViewer_resizeBitmap");
        // The first time there is no bitmap to dispose of. Later the old pixels are released
        // before the new bitmap takes their place.
        if (const Ref<BitmapData>& former = _outputBitmap->bitmapData())
            former->dispose();
        _outputBitmap->setBitmapData(makeRef<BitmapData>(outputWidth, outputHeight, false, 0x000000));
    }
    _outputBitmap->setX(sideMargin);

    _input->setX(sideMargin);
    _input->setY(outputHeight + inputGap);
    _input->setWidth(outputWidth);
    _input->setHeight(inputHeight);
    // The new bitmap is blank, so the lines have to be drawn again.
    _dirtyConsole = true;
}

Ref<TextField> LogViewer::createInputField()
{
    const auto field = makeRef<TextField>();
    field->setName("ConsoleInput");
    field->setType(TextField::INPUT);
    field->setBorder(true);
    field->setBorderColor(0xCCCCCC);
    field->setTextFormat(TextFormat(TextFormat::monospacedFont, 11, 0xFFFFFF));
    return field;
}

void LogViewer::addListeners()
{
    _input->addEventListener(KeyboardEvent::KEY_DOWN, {this, &LogViewer::onInputKeyDown}, aheadOfOthers);
}

void LogViewer::removeListeners()
{
    // Names the same callback and options as addListeners, so that both speak of the same
    // registration; change them together.
    _input->removeEventListener(KeyboardEvent::KEY_DOWN, {this, &LogViewer::onInputKeyDown}, aheadOfOthers);
}

void LogViewer::onBitmapClick()
{
    DVE::mainStage().setFocus(_input);
}

void LogViewer::onBitmapDoubleClick()
{
    std::string text;
    for (const Line& line : _logCache)
        text += line.text + '\n';
    // The text is gathered and copied before the confirmation is logged, so that message is not
    // part of it.
    Clipboard::instance().setText(text);
    Logger::print(this, "Copied console contents to clipboard.");
}

void LogViewer::onClearCommand()
{
    _logCache.clear();
    // A paged view would otherwise point at a line that is gone.
    _bottomLineIndex = followMode;
    _dirtyConsole = true;
}

} // namespace dve
