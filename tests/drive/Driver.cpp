/*
 * Runs a script against a game, one line at a time. The first word of a line picks a command from
 * a table, the command takes its arguments from what remains, and leftover text is an error.
 * Commands that let time pass do so frame by frame, checking after each frame that no error has
 * escaped. Every failure leaves as an exception, so whoever passes in the lines decides how a
 * script ends.
 */
#include "drive/Driver.h"

#include "engine/DVE.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/debug/Logger.h"
#include "foundation/Lists.h"
#include "foundation/Strings.h"
#include "platform/display/ImageCodec.h"
#include "platform/input/TouchSource.h"
#include "platform/stage/Diagnostics.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace quillmoor::test {

using namespace dve;

// Hands out a line piece by piece. It holds only a view, so the text of the line must outlive it,
// while the pieces are copies.
class Driver::Words {
public:
    explicit Words(std::string_view line) : _rest(trimWhiteSpace(line)) {}

    bool empty() const { return _rest.empty(); }

    // The last word has no blank after it; the search then gives npos, which takes all that is
    // left.
    std::string word() { return take(_rest.find_first_of(" \t")); }
    std::string rest() { return take(std::string_view::npos); }

    double number()
    {
        const std::string text = word();
        const double number = stringToNumber(text);
        // Infinity is refused along with what is not a number.
        if (!std::isfinite(number))
            throw Error(fmt::format("'{}' is not a number.", text));
        return number;
    }

    int count()
    {
        const double count = number();
        if (!isInt32(count) || count < 0)
            throw Error(fmt::format("{} is not a count.", Value(count)));
        return toInt32(count);
    }

    void requireEnd() const
    {
        if (!empty())
            throw Error(fmt::format("Unexpected '{}'.", _rest));
    }

private:
    // The rest has no blanks at either end, so a word is never empty, and empty() is true as soon
    // as only blanks were left.
    std::string take(std::size_t length)
    {
        if (empty())
            throw Error("The line ends too early.");
        std::string taken(_rest.substr(0, length));
        // The size of the piece is used, since length may be npos, and a substr starting there
        // would throw.
        _rest = trimWhiteSpace(_rest.substr(taken.size()));
        return taken;
    }

    std::string_view _rest;
};

void Driver::run(std::string_view line)
{
    // Built once, on the first call. Every command has the same signature, so a new one needs only
    // a method and an entry here.
    static const std::map<std::string, void (Driver::*)(Words&)> commands = {
        {"frames", &Driver::frames}, {"ticks", &Driver::ticks},
        {"touch", &Driver::touch},   {"eval", &Driver::eval},
        {"get", &Driver::get},       {"set", &Driver::set},
        {"expect", &Driver::expect}, {"until", &Driver::until},
        {"load", &Driver::load},     {"screenshot", &Driver::screenshot},
    };

    Words words(line);
    // Blank lines and comments do nothing. The line is trimmed first, so a comment may be
    // indented.
    if (words.empty() || trimWhiteSpace(line).starts_with('#'))
        return;
    const std::string name = words.word();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw Error(fmt::format("Unknown command '{}'.", name));
    (this->*command->second)(words);
    // This comes after the command has run: "ticks 3 4" first lets three ticks pass and then fails
    // on the 4.
    words.requireEnd();
    requireNoEscapedError();
}

// A failure of the game is checked first because it comes with its own text; the count of escaped
// errors gives only a general message.
void Driver::requireNoEscapedError()
{
    const Diagnostics& diagnostics = Diagnostics::instance();
    if (diagnostics.hasFailed())
        throw Error(diagnostics.failure);
    if (diagnostics.escapedErrors > 0)
        throw Error("An error escaped a frame or an input event.");
}

void Driver::step(double milliseconds)
{
    _rig.frame(milliseconds);
    // Checking after each frame stops a long run at the frame that went wrong.
    requireNoEscapedError();
}

void Driver::frames(Words& words)
{
    const int count = words.count();
    // "frames 3 50" runs three frames of 50 milliseconds each; "frames 3" takes the length from
    // the stage's frame rate. A length of zero is allowed.
    const double milliseconds = words.empty() ? 1000.0 / Stage::frameRate : words.number();
    if (milliseconds < 0)
        throw Error("Time cannot run backwards.");
    for (int done = 0; done < count; ++done)
        step(milliseconds);
}

void Driver::ticks(Words& words)
{
    // The goal is a tick count, not a number of frames, so frames run until the process manager
    // has reached it. With a count of 0 none is run.
    const std::uint64_t end = DVE::processManager().tickCount() + words.count();
    while (DVE::processManager().tickCount() < end)
        step();
}

void Driver::touch(Words& words)
{
    const int id = words.count();
    const std::string phase = words.word();
    // The braces matter: they guarantee that x is read before y, which the arguments of an
    // ordinary call would not.
    const Point position{words.number(), words.number()};
    if (phase == "down")
        TouchSource::instance().begin(id, position);
    else if (phase == "move")
        TouchSource::instance().move(id, position);
    else if (phase == "up")
        TouchSource::instance().end(id, position);
    else
        throw Error(fmt::format("'{}' is not down, move or up.", phase));
}

namespace {

/// Prints the value's text form on a line of its own, as scripts read it: a line break in it is written `\n`,
/// and so a backslash is written `\\`, as in the expressions' own texts.
void printOnOneLine(const Value& value)
{
    std::string line;
    // The plain character is made a string because all three branches need a common type.
    for (const char c : fmt::format("{}", value))
        line += c == '\n' ? "\\n" : c == '\\' ? "\\\\" : std::string(1, c);
    fmt::print("{}\n", line);
}

} // namespace

void Driver::eval(Words& words)
{
    // The expression is the whole rest of the line, so it may contain blanks.
    printOnOneLine(GameRig::evaluate(words.rest()));
}

void Driver::get(Words& words)
{
    printOnOneLine(GameRig::get(words.rest()));
}

void Driver::set(Words& words)
{
    // The path ends at the first blank, and all that follows is the expression for the new value.
    const std::string path = words.word();
    GameRig::set(path, GameRig::evaluate(words.rest()));
}

void Driver::expect(Words& words)
{
    const std::string expression = words.rest();
    if (const Value value = GameRig::evaluate(expression); !value.toBoolean())
        throw Error(fmt::format("Expected {}, but it is {}.", expression, value));
}

// The condition is tested before each frame, so one that already holds costs no time. With a limit
// of 2 it is tested three times with two frames between, and fails on the third. A limit of 0
// tests it once.
void Driver::until(Words& words)
{
    const int limit = words.count();
    const std::string expression = words.rest();
    for (int done = 0; !GameRig::evaluate(expression).toBoolean(); ++done) {
        if (done == limit)
            throw Error(fmt::format("{} is still not true after {} frames.", expression, limit));
        step();
    }
}

void Driver::load(Words& words)
{
    const std::string file = words.word();
    const std::string group = words.rest();
    // A file is parsed and its templates are added only the first time it is named, so several
    // groups can be loaded from it.
    if (_loadedFiles.insert(file).second) {
        DVE::templateManager().addAllXML(parseLevelFile(file), file);
        if (!_rig.game())
            _rig.setUpSceneView();
    }
    // Taken before the group is built, so that a later, higher count shows that the build itself
    // reported something.
    const std::size_t reported = reportsSoFar();
    const auto entities = DVE::templateManager().instantiateGroup(group);
    // A list with a gap counts as a failure too: every entity of the group has to exist.
    if (entities && !containsItem(*entities, nullptr))
        return;
    // What kept it from being built is in the log, or was said where it is written. Only the engine's own
    // failures, such as a group that no file holds, go to the log alone, which the shipping build has not.
    if (!Logger::isDisabled() || reportsSoFar() > reported)
        throw ReportedError(fmt::format("The group {} could not be built.", group));
    throw Error(fmt::format("The group {} could not be built; --dev tells why.", group));
}

std::size_t Driver::reportsSoFar()
{
    // Each report is kept until the game fails, and a game that fails ends the run before a line is read.
    const Diagnostics& diagnostics = Diagnostics::instance();
    // Dropped reports are added in, so the sum still rises when a new report is not kept.
    return diagnostics.reportsUntilFailure.size() + diagnostics.droppedReports;
}

// Errors of form are reworded to name the file as the script wrote it; other exceptions pass
// through unchanged.
XmlNode Driver::parseLevelFile(const std::string& file) const
{
    const std::filesystem::path path = levelFilePath(file);
    const Bytes content = _rig.assets.read(path);
    try {
        const XmlNode level = XmlNode::parse(asText(content));
        // What is wrong in it is named by the whole path, as in the game's own files.
        level.setOrigin(
            std::filesystem::absolute(path.is_absolute() ? path : _rig.assets.path / path).string());
        return level;
    } catch (const FormatError& error) {
        throw Error(fmt::format("Cannot read {}: {}", file, error.what()));
    }
}

// A file in the current folder comes before one of the same name among the assets. An absolute
// path is returned without a check that it exists.
std::filesystem::path Driver::levelFilePath(const std::filesystem::path& file) const
{
    // With an error code, exists does not throw, so a place that cannot be examined counts as one
    // without the file.
    std::error_code ignored;
    if (file.is_absolute() || std::filesystem::exists(file, ignored))
        return std::filesystem::absolute(file);
    if (!std::filesystem::exists(_rig.assets.path / file, ignored))
        throw Error(fmt::format("There is no {} in the current folder, {}, nor among the assets, {}.",
                                file.string(), std::filesystem::current_path().string(),
                                _rig.assets.path.string()));
    // The path stays relative, which the caller takes to mean inside the assets.
    return file;
}

void Driver::screenshot(Words& words)
{
    const std::string path = words.rest();
    // The picture is always a PNG, and viewers and converters go by the name.
    if (!toLowerCase(path).ends_with(".png"))
        throw Error(fmt::format("A screenshot is a PNG, so its name ends in .png, which {} does not.", path));
    // The view is made for the first screenshot and kept for later ones, so scripts that take none
    // do without it.
    if (!_view)
        _view.emplace();
    const auto picture = encodePng(*_view->capture());
    // Binary mode keeps the bytes as they are on systems that translate line ends.
    std::ofstream file(path, std::ios::binary);
    // The stream opens and writes through the C library, which leaves the system's cause in errno.
    if (!file || !(file << asText(picture)).flush())
        throw Error(fmt::format("Cannot write {}: {}", path, std::generic_category().message(errno)));
}

} // namespace quillmoor::test
