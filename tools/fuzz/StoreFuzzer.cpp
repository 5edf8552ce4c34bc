// Gives a store any bytes as its file, when it is opened and again as a hand edit before it saves, and stores
// values over some of the file's keys: the file's own value again, another key's, or one that JSON writes as
// it writes others (null, undefined, NaN, the infinities, 0 and -0). Any file must open, and the save must
// leave a JSON object in which each key that was stored reads as it was stored, with the text that the file
// gave it if that text already read so and in the program's own form if not, and every other key of the
// object that the file held by then with the text that the file gave it, byte for byte: every other outcome,
// a crash, an exception or a key that is lost or changed, is a finding.

#include "Finding.h"
#include "foundation/Runtime.h"
#include "foundation/markup/Json.h"
#include "foundation/values/Array.h"
#include "foundation/values/Numbers.h"
#include "platform/io/Files.h"
#include "platform/io/LocalStore.h"
#include "platform/stage/Diagnostics.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <random>
#include <unordered_map>

namespace {

using namespace dve;
using namespace dve::fuzz;

namespace fs = std::filesystem;

void write(const fs::path& file, const std::uint8_t* data, std::size_t size)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
}

/// What the bytes hold as a store, and the text of each key there, or null for bytes that hold none.
Ref<DynamicObject> storeIn(ByteSpan bytes, JsonMemberTexts& texts)
{
    try {
        const Value content = parseJson(asText(bytes), texts);
        return content.isObject() && !content.as<Array>() ? content.as<DynamicObject>() : nullptr;
    } catch (const FormatError&) {
        return nullptr;
    }
}

/// The value as JSON holds it.
Value plain(const Value& value)
{
    return parseJson(toJson(Array::of({value}))).as<Array>()->at(0);
}

/// Tells apart what JSON writes alike: null and undefined, and each double, -0, NaN and the infinities too.
std::string exactly(const Value& value)
{
    if (const Array* list = value.as<Array>()) {
        std::string items;
        for (const Value& item : list->items)
            items += exactly(item) + ',';
        return '[' + items + ']';
    }
    if (Object* object = value.object()) {
        std::string members;
        for (const Name name : object->memberNames())
            members +=
                fmt::format("{}:{}={},", name.str().size(), name.str(), exactly(object->getMember(name)));
        return '{' + members + '}';
    }
    if (value.isNumber())
        return fmt::format("{:a}", value.number());
    if (value.isText())
        return '"' + value.text();
    return value.isUndefined() ? "undefined" : value.toString();
}

/// Whether what a key reads as is what the program stored, or what JSON makes of it.
bool readsAs(const Value& read, const Value& stored)
{
    const std::string form = exactly(read);
    return form == exactly(stored) || form == exactly(plain(stored));
}

/// The text that the store writes for the key on its own.
std::string ownForm(Name key, const Value& value)
{
    const Ref<DynamicObject> alone = makeRef<DynamicObject>();
    alone->setMember(key, plain(value));
    JsonMemberTexts texts;
    parseJson(toJson(alone), texts);
    return texts.at(key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Runtime runtime;
    // It outlives every static, so that it can be removed at the exit.
    static const fs::path& folder = *new fs::path([] {
        std::string pattern = fs::temp_directory_path() / "store-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            finding("Cannot make a folder for the store.");
        // What the store reports about a file is no finding.
        Diagnostics::instance().sink = [](const std::string&) {};
        std::atexit([] { fs::remove_all(folder); });
        return pattern;
    }());
    static int round = 0;
    const fs::path file = folder / "Store.json";
    const Name key("stored by the fuzzer");

    try {
        write(file, data, size);
        LocalStore store(file);
        const std::vector<Name> names = store.keys();
        for (const Name name : names)
            store.get(name);
        write(file, data, size);

        // The same bytes choose the same stores, so that a finding repeats.
        std::minstd_rand choose(static_cast<unsigned>(
            std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(data), size))));
        const Value alike[] = {nullptr, Value(), NAN, infinity, -infinity, 0, -0.0};
        std::unordered_map<Name, Value> stored;
        for (std::size_t index = 0; index < names.size(); ++index) {
            const std::size_t choice = choose() % 12;
            if (names[index] == key || choice >= 9)
                continue;
            stored[names[index]] = choice == 0   ? store.get(names[index])
                                   : choice == 1 ? store.get(names[(index + 1) % names.size()])
                                                 : alike[choice - 2];
            store.set(names[index], stored[names[index]]);
        }
        store.set(key, stored[key] = ++round);
        if (!store.flush())
            finding("The store could not be saved.");

        JsonMemberTexts savedTexts;
        const Ref<DynamicObject> saved = storeIn(readFile(file), savedTexts);
        if (!saved)
            finding("The saved store holds no JSON object.");
        JsonMemberTexts editedTexts;
        const Ref<DynamicObject> edited = storeIn(ByteSpan(data, size), editedTexts);
        for (const auto& [name, value] : stored) {
            if (!saved->hasMember(name) || !readsAs(saved->getMember(name), value))
                finding(fmt::format("The saved store does not give back what was stored under {}.", name));
            const bool asTheFileHasIt =
                edited && edited->hasMember(name) && readsAs(edited->getMember(name), value);
            if (savedTexts[name] != (asTheFileHasIt ? editedTexts.at(name) : ownForm(name, value)))
                finding(fmt::format("The saved store wrote {} as {}.", name, savedTexts[name]));
        }
        if (edited)
            for (const Name name : edited->memberNames())
                if (!stored.contains(name) &&
                    (!saved->hasMember(name) || savedTexts[name] != editedTexts.at(name) ||
                     exactly(saved->getMember(name)) != exactly(edited->getMember(name))))
                    finding(fmt::format("The saved store changed the key {} of the file.", name));
    } catch (const std::exception& error) {
        finding(fmt::format("The store raised an exception: {}", error.what()));
    }
    fs::remove_all(folder);
    fs::create_directory(folder);
    return 0;
}
