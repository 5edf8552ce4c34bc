/*
 * Keeps the console's commands and runs the lines typed into it. Commands sit in a map by
 * lower-case name for lookup and in a list for display, and registerCommand updates both. The list
 * is sorted, and the built-in commands are added, only when getCommandList or processLine first
 * needs them. processLine splits a line into words, finds the command by the first and passes the
 * rest to its callback, turning whatever is thrown into a log entry.
 */
#include "engine/debug/console/Console.h"

#include "engine/core/input/InputKey.h"
#include "engine/debug/Logger.h"
#include "engine/debug/console/Words.h"
#include "foundation/LetterCase.h"
#include "foundation/Strings.h"
#include "scripting/compiler/VMSyntaxError.h"

namespace dve {

namespace {

/// Empty for a failure whose message names its kind.
std::string_view kindOfFailure(const std::exception& failure)
{
    if (dynamic_cast<const ArgumentCountError*>(&failure))
        return "ArgumentCountError";
    if (dynamic_cast<const TypeError*>(&failure))
        return "TypeError";
    if (dynamic_cast<const ReferenceError*>(&failure))
        return "ReferenceError";
    if (dynamic_cast<const RangeError*>(&failure))
        return "RangeError";
    if (dynamic_cast<const VMSyntaxError*>(&failure))
        return {};
    // Other exceptions, including those of the standard library, come out as plain "Error".
    return dynamic_cast<const FormatError*>(&failure) ? "FormatError" : "Error";
}

/// The command may replace itself while it runs, hence the reference of its own.
void runCommand(Ref<ConsoleCommand> command, std::span<const std::string> words)
{
    // registerCommand accepts a command without a callback, so the check is made here, and
    // processLine logs the failure.
    if (!command->callback)
        throw TypeError("The command has no callback.");
    command->callback->call({}, std::vector<Value>(words.begin(), words.end()));
}

} // namespace

Console::Console() : _hotKeyCode(InputKey::TILDE.keyCode())
{
}

void Console::registerCommand(const std::string& name, Ref<Function> callback, std::string docs)
{
    constexpr std::string_view method = "registerCommand";
    // These checks only log; the command is stored whatever they find.
    if (!callback)
        Logger::error(reporter, method, "Command '{}' has no callback!", name);
    if (name.empty())
        Logger::error(reporter, method, "Command has no name!");
    if (name.find(' ') != std::string::npos)
        Logger::error(reporter, method, "Command '{}' has a space in it, it will not work.", name);

    Console& console = instance();
    const auto command = makeRef<ConsoleCommand>(name, std::move(callback), std::move(docs));
    // For a new name the exchange gives null. As keys are lower case, registering "FPS" replaces
    // "fps", and the list entry is swapped in place so that the command is not listed twice.
    if (const auto replaced = std::exchange(console._commands[toUnicodeLowerCase(name)], command)) {
        std::ranges::replace(console._commandList, replaced, command);
        Logger::warn(reporter, method, "Replacing existing command '{}'.", name);
    } else {
        console._commandList.push_back(command);
    }
    // Needed after a replacement too, since the new name may differ in case and so belong
    // elsewhere in the order.
    console._commandListOrdered = false;
}

const Console::CommandList& Console::getCommandList()
{
    ensureCommandsOrdered();
    return instance()._commandList;
}

void Console::processLine(std::string_view line)
{
    // Must come before the lookup, or the first line typed would not find the built-in commands.
    ensureCommandsOrdered();
    const std::vector<std::string> words = splitIntoWords(line);
    // A line without words is ignored, with no warning.
    if (words.empty())
        return;

    const std::string& commandWord = words.front();
    const auto found = instance()._commands.find(toUnicodeLowerCase(commandWord));
    if (found == instance()._commands.end())
        return Logger::warn(reporter, "processLine", "No such command '{}'!", commandWord);

    try {
        // For a command typed alone the rest is an empty span. The span points into words, which
        // outlives the call.
        runCommand(found->second, std::span(words).subspan(1));
    } catch (const std::exception& failure) {
        const std::string_view kind = kindOfFailure(failure);
        // A RangeError saying "No such index." is described as "RangeError: No such index.";
        // reportFailure puts "Error: " in front.
        reportFailure(commandWord, fmt::format("{}{}{}", kind, kind.empty() ? "" : ": ", failure.what()));
    } catch (...) {
        // Catches thrown values that are not standard exceptions, so these do not escape to the
        // caller either.
        reportFailure(commandWord, "An unknown failure.");
    }
}

void Console::setHotKeyCode(std::uint32_t code)
{
    Logger::print(reporter, "Setting hotKeyCode to: {}", code);
    instance()._hotKeyCode = code;
}

void Console::ensureCommandsOrdered()
{
    Console& console = instance();
    if (console._commandListOrdered)
        return;
    // The presence of "help" is taken as the sign that init has run.
    if (!console._commands.contains("help"))
        init();
    // Set after init, because each registerCommand clears it.
    console._commandListOrdered = true;
    // Compares UTF-16 code units, so capitals come before small letters: "Zoom" sorts ahead of
    // "add".
    std::ranges::sort(console._commandList, {}, [](const auto& command) { return toUtf16(command->name); });
}

void Console::reportFailure(std::string_view commandWord, std::string_view description)
{
    // The command word takes the place of the method name, so the entry begins with the word as it
    // was typed.
    Logger::error(reporter, commandWord, "Error: {}{}", description,
                  instance().showStackTrace ? " - " + Logger::getCallStack() : "");
}

} // namespace dve
