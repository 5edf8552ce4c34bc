/*
 * Passes log messages to a viewer panel and shows or hides that panel when the console's hot key
 * goes down. The viewer exists from construction on, so messages logged while it is hidden are
 * there when it opens. Whether it is open is read from its parent, which stays right when the
 * viewer removes itself.
 */
#include "engine/debug/logViewer/UIAppender.h"

#include "engine/DVE.h"
#include "engine/core/input/InputManager.h"
#include "engine/debug/console/Console.h"
#include "engine/debug/logViewer/LogViewer.h"
#include "foundation/LetterCase.h"
#include "foundation/Strings.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

/// The code of a letter or digit key is that of its character; the grave key's is not.
std::string charactersOfKey(std::uint32_t keyCode)
{
    if (std::cmp_equal(keyCode, InputKey::TILDE.keyCode()))
        return "`~";
    // Key code 67 gives "Cc", so both cases of the letter are covered.
    const std::string character = encodeUtf8(std::u32string(1, static_cast<char16_t>(keyCode)));
    return toUnicodeUpperCase(character) + toUnicodeLowerCase(character);
}

} // namespace

UIAppender::UIAppender()
{
    DVE::inputManager().addEventListener(KeyboardEvent::KEY_DOWN, {this, &UIAppender::onKeyDown});
    _logViewer = makeRef<LogViewer>();
}

void UIAppender::addLogMessage(const std::string& level, const std::string& reporter,
                               const std::string& message)
{
    _logViewer->addLogMessage(level, reporter, message);
}

void UIAppender::toggleViewer()
{
    if (_logViewer->parent()) {
        _logViewer->removeFromParent();
        _logViewer->deactivate();
    } else {
        // Comes before activate, which takes the panel's size from the stage.
        DVE::mainStage().addChild(_logViewer);
        // The leading ^ excludes the characters that follow, so the hot key does not type itself
        // into the command line.
        _logViewer->setRestrict("^" + charactersOfKey(Console::hotKeyCode()));
        _logViewer->activate();
    }
}

void UIAppender::onKeyDown(KeyboardEvent& event)
{
    if (std::cmp_equal(event.keyCode, Console::hotKeyCode()))
        toggleViewer();
}

} // namespace dve
