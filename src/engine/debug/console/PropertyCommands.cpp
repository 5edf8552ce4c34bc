// The commands that reach into the running game through property paths.

#include "engine/DVE.h"
#include "engine/DVUtil.h"
#include "engine/debug/Logger.h"
#include "engine/debug/console/Console.h"
#include "engine/entity/IEntity.h"
#include "foundation/Strings.h"

namespace dve {

namespace {

/// A counted reference, because what a command does through the entity may destroy it.
Ref<IEntity> requireEntity(Name name)
{
    IEntity* entity = DVE::lookupEntity(name);
    // Throwing here lets readPath and writePath use the result without a null check.
    if (!entity)
        throw ReferenceError(fmt::format("There is no entity named \"{}\" to resolve the path.", name));
    return entity;
}

} // namespace

// Accepts the two prefixes that set, setPoint and get work with. Any other path, the empty one
// included, is answered with a warning and false, and the caller is expected to stop there.
bool Console::checkPath(std::string_view command, std::string_view path)
{
    if (path.starts_with('#') || path.starts_with('!'))
        return true;
    // The warning is filed under the command as passed in, but its text says "set" for setPoint.
    Logger::warn(reporter, command,
                 "{} can only be used on named entites or templates. "
                 "The PropertyReference must start with # or !.",
                 command == "setPoint" ? "set" : command);
    return false;
}

// Stricter than checkPath: call and dispatch need an entity, so a path that starts with ! is
// refused too.
bool Console::checkEntityPath(std::string_view command, std::string_view path)
{
    if (path.starts_with('#'))
        return true;
    Logger::warn(reporter, command,
                 "{} can only be used on named entites. The PropertyReference must start with #.", command);
    return false;
}

Value Console::readPath(const std::string& path)
{
    // The temporary reference lasts until the end of the full expression, so the entity stays
    // alive while the property is read. The path goes into the PropertyReference whole, with its
    // prefix.
    return requireEntity(entityName)->getProperty(makeRef<PropertyReference>(path));
}

void Console::writePath(const std::string& path, const Value& value)
{
    // Here too the entity is held until setProperty has returned, even if the new value leads to
    // its removal.
    requireEntity(entityName)->setProperty(makeRef<PropertyReference>(path), value);
}

void Console::printValue(const Value& value)
{
    Logger::print(reporter, "{}", value.toText());
}

void Console::_setProperty(const std::string& path, const Value& value)
{
    if (!checkPath("set", path))
        return;
    // The lower-case word serves to recognise booleans: "TRUE" is written as the boolean true,
    // while "Hero" matches neither word and is written unchanged, capitals included.
    const std::string word = toLowerCase(value.toString());
    writePath(path, word == "true" || word == "false" ? Value(DVUtil::stringToBoolean(word)) : value);
}

void Console::_setPointProperty(const std::string& path, const std::string& x, const std::string& y)
{
    if (!checkPath("setPoint", path))
        return;
    const Point point{stringToNumber(x), stringToNumber(y)};
    // One coordinate that is not a number is enough to refuse the whole point, so a half-valid
    // position is never written.
    if (std::isnan(point.x) || std::isnan(point.y))
        Logger::warn(reporter, "setPoint", "setPoint can only be used with a valid x and y");
    else
        writePath(path, point);
}

void Console::_getProperty(const std::string& path)
{
    if (checkPath("get", path))
        printValue(readPath(path));
}

// The first word is the path and the rest are the arguments: the words "#a.f", "1", "2" call what
// is found at #a.f with "1" and "2", then print what it returns.
void Console::_callMethod(Arguments words)
{
    // This has to come first, since front() on an empty list is undefined.
    if (words.empty())
        throw ArgumentCountError("call needs the path of a function.");
    const std::string path = words.front().toString();
    if (!checkEntityPath("call", path))
        return;

    // The value stays in a local during the call, because the function is used through a plain
    // pointer obtained from it.
    const Value target = readPath(path);
    if (Function* function = target.as<Function>())
        printValue(function->call({}, words.subspan(1)));
    else if (target.isNone())
        Logger::warn(reporter, "call", "{}, function does not exist.", path);
    else
        Logger::warn(reporter, "call", "{} is not a function.", path);
}

void Console::_dispatchEvent(const std::string& entityWord, Name type)
{
    if (!checkEntityPath("dispatch", entityWord))
        return;
    // The check above guarantees a leading #, so there is a character to drop: "#hero" looks up
    // "hero".
    const Name name = entityWord.substr(1);
    // The counted reference keeps the entity alive while its listeners run. A missing entity gives
    // a warning here, not the ReferenceError of requireEntity.
    if (const Ref<IEntity> entity = DVE::lookupEntity(name))
        entity->eventDispatcher().dispatchEventWith(type);
    else
        Logger::warn(reporter, "dispatch", "Could not find entity named \"{}\".", name);
}

} // namespace dve
