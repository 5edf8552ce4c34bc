#pragma once

#include "engine/debug/LogEntry.h"
#include "engine/debug/console/ConsoleCommand.h"
#include "foundation/Runtime.h"

#include <unordered_map>

namespace dve {

class DisplayObject;
class IDVObject;

/// The developer console's commands, and the parser of the lines that run them.
///
///     Console::registerCommand("lives", makeFunction("lives", [](int count) { ... }), "Sets the lives.");
///
/// The words after a line's first are counted and converted for the callback's parameters.
class Console {
public:
    using CommandList = std::vector<Ref<ConsoleCommand>>;

    Console();

    static Console& instance() { return Runtime::get<Console>(); }

    /// Logs what is wrong with the command, and registers it all the same.
    static void registerCommand(const std::string& name, Ref<Function> callback, std::string docs = {});
    /// Sorted by name.
    static const CommandList& getCommandList();
    /// Never throws: every failure goes to the log.
    static void processLine(std::string_view line);

    /// The key that shows and hides the log viewer.
    static std::uint32_t hotKeyCode() { return instance()._hotKeyCode; }
    static void setHotKeyCode(std::uint32_t code);

    /// Registers the built-in commands and makes the entity "console". The first use of the list calls it.
    static void init();

    /// From 1 on, log lines show their level; from 2 on, their reporter's package too.
    int verbosity = 0;
    /// Whether the report of a failing command ends in a call stack.
    bool showStackTrace = false;

private:
    static constexpr Reporter reporter{"com.dorvik.engine.debug::Console"};
    /// The entity through which paths are resolved.
    static constexpr const char* entityName = "console";

    static void ensureCommandsOrdered();
    static void reportFailure(std::string_view commandWord, std::string_view description);

    // BuiltInCommands.cpp
    static void printHelp(const std::string& prefix);
    static void toggleMonitor();
    static void setVerbosity(int level);
    static void _pause();
    static void _resume();
    static void _setTimescale(double scale);
    static void _closeConsoleMethod();
    static void _exitMethod();

    // Listings.cpp
    static void printDisplayList();
    static void printObjectTree();
    /// These two give the number of objects that they listed.
    static int _listDisplayObjects(const DisplayObject* object, int depth);
    static int _listDVObjects(IDVObject* object, std::vector<const IDVObject*>& ancestors);
    static std::string generateIndent(int depth);

    // PropertyCommands.cpp
    static bool checkPath(std::string_view command, std::string_view path);
    static bool checkEntityPath(std::string_view command, std::string_view path);
    static Value readPath(const std::string& path);
    static void writePath(const std::string& path, const Value& value);
    static void printValue(const Value& value);
    static void _setProperty(const std::string& path, const Value& value);
    static void _setPointProperty(const std::string& path, const std::string& x, const std::string& y);
    static void _getProperty(const std::string& path);
    static void _callMethod(Arguments words);
    static void _dispatchEvent(const std::string& entityWord, Name type);

    /// By lower-case name.
    std::unordered_map<std::string, Ref<ConsoleCommand>> _commands;
    CommandList _commandList;
    bool _commandListOrdered = false;
    std::uint32_t _hotKeyCode;
    Ref<DisplayObject> _stats;
    std::optional<double> _prevTimescale;
};

} // namespace dve
