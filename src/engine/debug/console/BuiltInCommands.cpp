// The table of built-in commands, and those that act on the console, the loop and the host.

#include "engine/DVE.h"
#include "engine/VersionDetails.h"
#include "engine/core/input/InputManager.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/debug/Logger.h"
#include "engine/debug/console/Console.h"
#include "engine/entity/IEntity.h"
#include "platform/stage/FrameRateMonitor.h"
#include "platform/stage/HostBridge.h"
#include "platform/stage/Stage.h"

namespace dve {

// Runs from ensureCommandsOrdered on the first use of the list. It must not ask for the list
// itself, as "help" is what marks the built-ins as registered. If it is called directly before
// that, the first use finds "help" and does not run it again; a second direct call replaces each
// command with a warning.
void Console::init()
{
    const auto add = [](const char* name, auto handler, const char* docs, std::vector<Value> defaults = {}) {
        registerCommand(name, makeFunction(name, handler, std::move(defaults)), docs);
    };
    const auto printVersion = [] { Logger::print(reporter, "{}", DVE::versionDetails().toString()); };
    // Passes the words on as one list, because how many there are depends on the method being
    // called.
    const auto callWithAllWords = [](Arguments words) {
        _callMethod(words);
        return Value();
    };

    // The default for the prefix lets "help" be typed alone.
    add("help", printHelp, "[prefix] - List known commands, optionally filtering by prefix.", {nullptr});
    add("version", printVersion, "Echo Dorvik Engine version information.");
    add("fps", toggleMonitor, "Toggle an FPS/Memory usage indicator.");
    add("verbose", setVerbosity, "Set verbosity level of console output.");
    add("listDisplayObjects", printDisplayList, "Outputs the display list.");
    add("tree", printObjectTree, "List all the DVObjects in the game.");

    // Since init runs late, the first line typed or the first listing also creates this entity, so
    // DVE must be able to allocate entities by then.
    DVE::allocateEntity()->initialize(entityName);
    add("set", _setProperty, "Sets a property reference. usage: set #entity.component.property false");
    add("setPoint", _setPointProperty,
        "Sets a point property reference. usage: setPoint #entity.component.property 100 -200");
    add("get", _getProperty, "Gets a property reference. usage: get #entity.component.property");
    add("call", callWithAllWords,
        "Calls a method on a component. usage: call #entity.component.function param1 param2");
    add("dispatch", _dispatchEvent,
        "Dispatches an event on an entity's event bus. usage: dispatch #entity eventType");

    add("pause", _pause, "Pauses the DVE ProcessManager.");
    add("resume", _resume, "Resumes the DVE ProcessManager.");
    add("timeScale", _setTimescale, "Sets the timeScale for the DVE ProcessManager.");
    add("close", _closeConsoleMethod,
        DVE::IN_EDITOR ? "Closes console window while in the editor"
                       : "Closes console window while debugging game");
    // Decided once, at registration. Without a host the command is not added by this table.
    if (HostBridge::instance().available())
        add("exit", _exitMethod, "Attempts to exit the application using HostBridge if avaliable");
}

void Console::printHelp(const std::string& prefix)
{
    // A copy, because logging runs the appenders, and one that registered a command would
    // otherwise change the list under the loop.
    const CommandList commands = getCommandList();
    for (const char* line : {"Keyboard shortcuts: ", "[SHIFT]-TAB - Cycle through autocompleted commands.",
                             "PGUP/PGDN   - Page log view up/down a page.", "", "Commands:"})
        Logger::print(reporter, "{}", line);
    // An empty prefix matches every name. Case counts here, unlike in processLine: "time" finds
    // timeScale, "TIME" does not.
    for (const auto& command : commands)
        if (command->name.starts_with(prefix))
            Logger::print(reporter, "   {} - {}", command->name, command->docs);
}

void Console::toggleMonitor()
{
    // The reference doubles as the on/off state: it is set exactly while the indicator is switched
    // on.
    Ref<DisplayObject>& stats = instance()._stats;
    if (stats) {
        // The member is cleared first, while the temporary reference keeps the object alive until
        // removeFromParent has returned.
        std::exchange(stats, nullptr)->removeFromParent();
        Logger::print(reporter, "Disabled FPS display.");
    } else {
        stats = makeRef<FrameRateMonitor>();
        DVE::mainStage().addChild(stats);
        Logger::print(reporter, "Enabled FPS display.");
    }
}

void Console::setVerbosity(int level)
{
    instance().verbosity = level;
    Logger::print(reporter, "Verbosity set to {}", level);
}

void Console::_pause()
{
    // The scale must be read before it is set to 0, or _resume would have nothing to go back to: a
    // game running at 2 resumes at 2.
    instance()._prevTimescale = DVE::processManager().timeScale();
    DVE::processManager().setTimeScale(0);
}

void Console::_resume()
{
    // Empty until the first pause; resuming before that leaves the time scale alone.
    if (const std::optional<double> scale = instance()._prevTimescale)
        DVE::processManager().setTimeScale(*scale);
}

void Console::_setTimescale(double scale)
{
    // Infinity and NaN are refused and the current scale stays; a finite number is passed on as it
    // is.
    if (std::isfinite(scale))
        DVE::processManager().setTimeScale(scale);
    else
        Logger::warn(reporter, "timeScale", "timeScale can only be used with a finite number");
}

void Console::_closeConsoleMethod()
{
    // Simulates a whole key stroke, down and then up, so that the key is not left held.
    DVE::inputManager().simulateKeyDown(InputKey::TILDE.keyCode());
    DVE::inputManager().simulateKeyUp(InputKey::TILDE.keyCode());
}

void Console::_exitMethod()
{
    // Asked again at each call, since init asked only when it registered the command. The answer
    // of the host is written to the log.
    if (HostBridge::instance().available())
        Logger::info(reporter, "exit", "{}", HostBridge::instance().call(HostBridge::closeWindow));
    else
        Logger::warn(reporter, "exit", "HostBridge is not avaliable");
}

} // namespace dve
