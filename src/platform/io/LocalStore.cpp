#include "platform/io/LocalStore.h"

#include "foundation/markup/Json.h"
#include "foundation/reflection/Reflection.h"
#include "platform/io/Files.h"
#include "platform/stage/Diagnostics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace dve {

namespace fs = std::filesystem;

namespace {

/// Nested once, as in the file, so that whatever passes here can also be written.
Value plainCopy(const Value& value)
{
    return parseJson(toJson(Array::of({value}))).as<Array>()->at(0);
}

/// Whether the two read alike from JSON: as null, undefined, NaN and the infinities all write as null and -0
/// as 0, that they write alike does not tell.
bool readAlike(const Value& a, const Value& b)
{
    if (a.kind() != b.kind())
        return false;
    if (a.isNumber())
        return std::isnan(a.number())
                   ? std::isnan(b.number())
                   : a.number() == b.number() && std::signbit(a.number()) == std::signbit(b.number());
    if (!a.isObject())
        return a == b;
    const Array* list = a.as<Array>();
    const Array* otherList = b.as<Array>();
    if (list || otherList)
        return list && otherList && std::ranges::equal(list->items, otherList->items, readAlike);
    DynamicObject* object = a.as<DynamicObject>();
    DynamicObject* other = b.as<DynamicObject>();
    if (!object || !other)
        return a == b;
    const std::vector<Name> names = object->memberNames();
    return names == other->memberNames() && std::ranges::all_of(names, [&](Name name) {
               return readAlike(object->getMember(name), other->getMember(name));
           });
}

} // namespace

LocalStore::LocalStore(std::optional<fs::path> file) : _file(std::move(file))
{
    if (!_file)
        return;
    try {
        if (Ref<DynamicObject> content = readStored(_texts))
            _data = std::move(content);
        // A player may make the store read-only to keep a best score as it stands.
        requireWritable(*_file);
    } catch (const FormatError& error) {
        moveAside(error.what());
    } catch (const IOError& error) {
        // What it holds may be the best score of years; a save must not replace it.
        _unread = true;
        Diagnostics::report(fmt::format("{}. The store is left as it is, and nothing is saved to it until "
                                        "the program starts again.",
                                        error.what()));
    }
}

Value LocalStore::get(Name key) const
{
    const Value value = _data->getMember(key);
    return value.isObject() ? plainCopy(value) : value;
}

void LocalStore::set(Name key, const Value& value)
{
    try {
        Value copy = plainCopy(value);
        // A key that is stored again as it reads keeps what the file says, such as 1e400 for infinity.
        const Value* stored = _data->members().find(key);
        if (!stored || !(readAlike(*stored, value) || readAlike(*stored, copy))) {
            _changedKeys.insert(key);
            _texts.erase(key);
            _data->members().set(key, std::move(copy));
        }
        _refusedKeys.erase(key);
    } catch (const FormatError& error) {
        Diagnostics::report(fmt::format("Cannot store {}: {}", key, error.what()));
    }
}

std::string LocalStore::text(Name key) const
{
    const auto found = _texts.find(key);
    return found != _texts.end() ? found->second : toJson(_data->getMember(key), JsonLayout::OneLine);
}

bool LocalStore::flush()
{
    if (_changedKeys.empty() || !_file)
        return true;
    if (_unread)
        return false;
    try {
        write();
        _changedKeys.clear();
        _failure.clear();
    } catch (const Error& error) {
        // A game saves at every round, and a full disk stays full.
        if (error.what() != _failure)
            Diagnostics::report(_failure = error.what());
    }
    return _changedKeys.empty();
}

Ref<DynamicObject> LocalStore::readStored(JsonMemberTexts& texts) const
{
    texts.clear();
    std::error_code error;
    if (!fs::exists(*_file, error)) {
        if (error)
            throw IOError(fmt::format("Cannot read {}: {}", _file->string(), error.message()));
        return nullptr;
    }
    const Value content = parseJson(asText(readFile(*_file)), texts);
    if (!content.isObject() || content.as<Array>())
        throw FormatError("It holds no JSON object.");
    return content.as<DynamicObject>();
}

void LocalStore::write()
{
    FileReplacement replacement(*_file);
    // An edit between the read and the rename is read again, so that it stays too.
    constexpr int tries = 5;
    for (int attempt = 1; !writeOver(replacement, attempt == tries); ++attempt) {
        if (attempt == tries)
            throw IOError(fmt::format("Cannot write {}: Another program changed it at each of {} tries",
                                      _file->string(), tries));
        std::this_thread::sleep_for(std::chrono::milliseconds(attempt));
    }
}

bool LocalStore::writeOver(FileReplacement& replacement, bool lastTry)
{
    Ref<DynamicObject> now;
    JsonMemberTexts nowTexts;
    try {
        now = readStored(nowTexts);
    } catch (const Error&) {
        // Another program may be writing it in place just now. At the last try, what this program holds is
        // all that can be written.
        if (!lastTry)
            return false;
    }
    if (now)
        for (const Name key : _data->memberNames())
            if (_changedKeys.contains(key)) {
                now->members().set(key, _data->getMember(key));
                nowTexts.erase(key);
            }
    if (!replacement.replaceIfUnchanged(toBytes(toJson(now ? now : _data, now ? nowTexts : _texts) + '\n')))
        return false;
    if (now) {
        _data = std::move(now);
        _texts = std::move(nowTexts);
    }
    return true;
}

void LocalStore::moveAside(std::string_view cause) const
{
    std::error_code error;
    fs::path aside = _file->string() + ".corrupt";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.corrupt-{}", _file->string(), number);
    fs::rename(*_file, aside, error);
    const std::string fate = error ? "cannot be moved aside" : "is kept as " + aside.filename().string();
    Diagnostics::report(fmt::format("The store {} is unusable and {}. {}", _file->string(), fate, cause));
}

} // namespace dve
